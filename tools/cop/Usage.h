#pragma once

namespace tesslar::cop {

// What --help prints, and what follows a word on wrong arguments.
extern const char* const Usage;

}  // namespace tesslar::cop
