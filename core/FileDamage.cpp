#include "FileDamage.h"

namespace tesslar {

FileDamage InspectFile(std::span<const std::uint8_t> file, const LoadedTrack& loaded)
{
    FileDamage damage;
    damage.records = loaded.report.records;
    damage.dropped = loaded.report.dropped;
    // An empty file holds nothing to lose; a save writes its header only.
    if (file.size() < HeaderSize) {
        damage.strayBytes = static_cast<std::int64_t>(file.size());
    } else {
        damage.strayBytes = static_cast<std::int64_t>((file.size() - HeaderSize) % RecordSize);
        const std::int32_t header = ReadLe32(file.first(HeaderSize));
        if (header != loaded.report.records)
            damage.headerCount = header;
    }
    return damage;
}

}  // namespace tesslar
