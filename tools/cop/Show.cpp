/*
 * Prints the track's information lines, then one "index position kind" line for each slot in use,
 * then the count of records a save drops. These go to standard output and the damage lines go to
 * standard error.
 */
#include <sstream>

#include "Commands.h"
#include "Console.h"
#include "FileDamage.h"
#include "Messages.h"
#include "TrackFiles.h"
#include "TrackInfo.h"

namespace tesslar::cop {

namespace {

// Scripts read a kind as its row in the kind table, 6 for no cop or an unknown one.
int KindNumber(SlotContent content)
{
    const std::optional<CopKind> kind = content.Kind();
    return kind ? static_cast<int>(KindIndex(*kind)) : static_cast<int>(KindCount);
}

}  // namespace

int Show(const Request& request)
{
    const auto loaded = ReadGivenFile(NewTrack(TrackCatalogue[request.track], request.file), request.file);
    if (!loaded)
        return 1;
    std::ostringstream out;
    for (const std::string& line : InformationLines(loaded->state))
        out << line << '\n';
    // Indexes count from 0 and stop at SlotsInUse, which matches the SLOT that set takes.
    for (std::size_t i = 0; i < SlotsInUse(loaded->state); ++i)
        out << i << ' ' << PositionText(loaded->state.slots[i]) << ' ' << KindNumber(KindOfSlot(loaded->state, i))
            << '\n';
    out << "Records not kept by Save: " << loaded->report.dropped << '\n';
    // The output is built whole and then printed in one call.
    Print(stdout, out.str());
    Print(stderr, DamageLines(InspectFile(loaded->bytes, *loaded)));
    return 0;
}

}  // namespace tesslar::cop
