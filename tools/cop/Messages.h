#pragma once

#include <string>
#include <system_error>

#include "FileDamage.h"

namespace tesslar::cop {

// What a save would not write back, one line per point, each with its figure; scripts read them.
std::string DamageLines(const FileDamage& damage);

// Says on standard error that file cannot be read, and why; the exit status of a failure.
int CannotOpen(const std::string& file, std::error_code error);

}  // namespace tesslar::cop
