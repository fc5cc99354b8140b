#pragma once

#include <functional>
#include <system_error>

namespace tesslar {

// The instants of a read or a save at which a test can make it fail, or stop it dead (a kill at
// an exact step), without anything slipped under the program from outside.
enum class FileStep {
    Read,            // before each read of a file's bytes
    Sync,            // before each flush to disk
    TempWritten,     // the temporary file is whole and on disk, not yet in place
    Exchange,        // the new file is about to take the old one's place, the old one set aside
    PutNew,          // the new file is about to take a place where no file was
    Rename,          // the new file is about to replace whatever is there, unseen, on a file
                     // system that can do neither of the above
    InPlaceWritten,  // in place: the new bytes are over the old, the file not yet cut to length
    InPlaceCut,      // in place: cut to length
};

// Runs at every step of every read and save in this process; an error it returns fails that
// step, or at Exchange and PutNew stands for the system's answer (FileError::NoExchange: the file
// system cannot). An empty hook, the default, passes every step.
using FileStepHook = std::function<std::error_code(FileStep)>;
void SetFileStepHook(FileStepHook hook);

// What the hook says of this step.
std::error_code PassFileStep(FileStep step);

}  // namespace tesslar
