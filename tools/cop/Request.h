#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "SlotContent.h"

namespace tesslar::cop {

// What the command line asks of tesslar-cop.
struct Request {
    std::string command;  // show, resave, export, import, set, export-all or import-all
    std::size_t track = 0;
    std::string file;
    bool force = false;
    std::optional<std::string> layout;  // import's --from; standard input without it
    // set's slot, kind (nullopt: take the cop out) and position
    std::size_t slot = 0;
    std::optional<CopKind> kind;
    std::optional<std::int32_t> position;
    // export-all's and import-all's game folder and folder of layouts, and import-all's --create
    std::string gameDir;
    std::string folder;
    bool create = false;
};

}  // namespace tesslar::cop
