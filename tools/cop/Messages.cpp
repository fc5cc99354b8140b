/*
 * Formats the shared standard-error reports: the damage lines for a file, and the cannot-open
 * message, whose return value callers pass on as their exit status.
 */
#include "Messages.h"

#include <sstream>

#include "Console.h"

namespace tesslar::cop {

std::string DamageLines(const FileDamage& damage)
{
    std::ostringstream out;
    if (damage.dropped > 0)
        out << "records a save drops: " << damage.dropped << '\n';
    if (damage.strayBytes > 0)
        out << "bytes after the last whole record: " << damage.strayBytes << '\n';
    // This line is printed whenever the header gives a count, whether or not it matches the number
    // of records.
    if (damage.headerCount)
        out << "header count: " << *damage.headerCount << ", records in the file: " << damage.records << '\n';
    return out.str();
}

int CannotOpen(const std::string& file, std::error_code error)
{
    Print(stderr, "tesslar-cop: cannot open " + file + ": " + error.message() + '\n');
    return 1;
}

}  // namespace tesslar::cop
