/*
 * Converts between cop file bytes and the track's slot table: a 4-byte header, then 20-byte
 * records with a flag at offset 0, a position at 4 and a kind code from 8. PlaceRecords buffers up
 * to MaxSlots whole records and puts each one into the slot whose window, by SlotIndexFor, holds
 * its position. EncodeRecords writes the flagged slots in use back in slot order. SlotWindow and
 * ParseSlotPosition keep to the same window rule, so a typed position lands where a reader places
 * it.
 */
#include "CopRecords.h"

#include <algorithm>

#include "WholeNumber.h"

namespace tesslar {

// Needs at least four bytes. The value is built unsigned and then cast, so 0xFFFFFFFF reads as -1.
std::int32_t ReadLe32(std::span<const std::uint8_t> bytes)
{
    const std::uint32_t value = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
                                std::uint32_t{bytes[3]} << 24;
    return static_cast<std::int32_t>(value);
}

namespace {

void AppendLe32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

struct CopRecord {
    std::int32_t position = 0;
    KindCode code{};
};

// The records the slot table has room for; later ones are counted but never stored.
using ReadBuffer = std::array<CopRecord, MaxSlots>;

}  // namespace

// Division truncates. With step 100, position 151 gives q 1 and m 51, so slot 1; position 150
// gives m 50, so slot 0. Position 50 and any negative position give -1, so position 0 lands
// nowhere. A step of 0 would divide by zero.
std::int64_t SlotIndexFor(std::int32_t position, std::int32_t step)
{
    const std::int64_t q = position / step;
    const std::int64_t m = position % step;
    return m > step / 2 ? q : q - 1;
}

// With step 100, slot 1 gives 151 to 250, the same bounds SlotIndexFor uses.
PositionRange SlotWindow(std::size_t slot, std::int32_t step)
{
    const std::int64_t low = static_cast<std::int64_t>(slot) * step + step / 2 + 1;
    return {low, low + step - 1};
}

std::optional<std::int32_t> ParseSlotPosition(std::string_view text, std::size_t slot, std::int32_t step)
{
    const std::optional<std::uint32_t> number = ParseWholeNumber<std::uint32_t>(text);
    // Beyond the signed range a position is negative to the reader, which places it nowhere.
    const auto position = static_cast<std::int32_t>(number.value_or(0));
    if (!number || SlotIndexFor(position, step) != static_cast<std::int64_t>(slot))
        return std::nullopt;
    return position;
}

LoadedTrack PlaceRecords(std::span<const std::uint8_t> file, const TrackState& track)
{
    LoadedTrack loaded{BareCopyOf(track), {}, {}};
    TrackState& state = loaded.state;
    PlacementReport& report = loaded.report;

    // The file's length alone sets the count, and the header is never read. A trailing partial
    // record is ignored: 1,011 bytes leave 1,007 of body, which hold 50 whole records.
    const std::size_t body = file.size() > HeaderSize ? file.size() - HeaderSize : 0;
    const std::size_t complete = body / RecordSize;
    report.records = static_cast<std::int32_t>(std::min<std::size_t>(complete, INT32_MAX));
    state.count = report.records;

    ReadBuffer buffer;
    const std::size_t buffered = std::min(complete, MaxSlots);
    for (std::size_t k = 0; k < buffered; ++k) {
        const auto record = file.subspan(HeaderSize + k * RecordSize, RecordSize);
        buffer[k].position = ReadLe32(record.subspan(4, 4));
        std::copy_n(record.begin() + 8, buffer[k].code.size(), buffer[k].code.begin());
    }

    // A step of zero or less places nothing, which also keeps SlotIndexFor from dividing by zero.
    if (state.step > 0) {
        for (std::size_t k = 0; k < buffered; ++k) {
            const std::int64_t s = SlotIndexFor(buffer[k].position, state.step);
            if (s < 0 || s >= static_cast<std::int64_t>(MaxSlots))
                continue;
            // When two records share one window, the later one is left in the slot.
            CopSlot& slot = state.slots[static_cast<std::size_t>(s)];
            // The flag stored at offset 0 is never read; every placed slot gets flag 1.
            slot.flag = 1;
            slot.position = buffer[k].position;
            slot.code = buffer[k].code;
        }
    }

    const std::size_t inUse = SlotsInUse(state);
    const auto kept = std::count_if(state.slots.begin(), state.slots.begin() + static_cast<std::ptrdiff_t>(inUse),
                                    [](const CopSlot& slot) { return slot.flag != 0; });
    // Records past MaxSlots, positions outside the table and records overwritten in a shared
    // window all count as dropped. The count is taken before FillEmptySlots runs, on the slots as
    // the records left them.
    report.dropped = report.records - static_cast<std::int32_t>(kept);
    FillEmptySlots(state);
    return loaded;
}

std::vector<std::uint8_t> EncodeRecords(const TrackState& state)
{
    const std::size_t inUse = SlotsInUse(state);
    // The header bytes start as zeros and are filled once the written records have been counted.
    std::vector<std::uint8_t> out(HeaderSize);
    std::int32_t written = 0;
    for (std::size_t i = 0; i < inUse; ++i) {
        const CopSlot& slot = state.slots[i];
        if (slot.flag == 0)
            continue;
        AppendLe32(out, slot.flag);
        AppendLe32(out, slot.position);
        out.insert(out.end(), slot.code.begin(), slot.code.end());
        ++written;
    }
    // The header counts what follows, so the file never claims records it lacks.
    const auto header = static_cast<std::uint32_t>(written);
    for (std::size_t b = 0; b < HeaderSize; ++b)
        out[b] = static_cast<std::uint8_t>(header >> (8 * b));
    return out;
}

}  // namespace tesslar
