#pragma once

#include <functional>
#include <system_error>

namespace tesslar {

// The instants of a save at which a test can make it fail, or stop it dead (a kill at an exact
// step), without anything slipped under the program from outside.
enum class SaveStep {
    Sync,            // before each flush to disk
    TempWritten,     // the temporary file is whole and on disk, not yet in place
    InPlaceWritten,  // in place: the new bytes are over the old, the file not yet cut to length
    InPlaceCut,      // in place: cut to length
};

// Runs at every step of every save in this process; an error it returns fails that step. An empty
// hook, the default, passes every step.
using SaveStepHook = std::function<std::error_code(SaveStep)>;
void SetSaveStepHook(SaveStepHook hook);

// What the hook says of this step.
std::error_code PassSaveStep(SaveStep step);

}  // namespace tesslar
