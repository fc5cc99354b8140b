// Arbitrary bytes as a cop file, placed for every track and for the state before any track
// is chosen, then written back. Any broken property aborts, which libFuzzer reports as a crash.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "CopRecords.h"
#include "TrackCatalogue.h"
#include "TrackState.h"

using namespace tesslar;

namespace {

// Prints the broken property and aborts, so libFuzzer records the input as a crash.
void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

std::int32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Reads four bytes starting at at as a little-endian signed value; the caller keeps at + 3
    // inside the span.
    return static_cast<std::int32_t>(std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
                                     std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24);
}

// The slot whose window i*step + step/2 < p <= (i+1)*step + step/2 holds p, by floor
// division rather than the reader's quotient and remainder.
std::optional<std::size_t> WindowOf(std::int32_t position, std::int32_t step)
{
    // With step 100, position 151 gives x 101 and slot 1, whose window is 150 < p <= 250. Position
    // 150 gives x 100, an exact multiple, so it goes to slot 0.
    const std::int64_t x = std::int64_t{position} - step / 2;  // i*step < x <= (i+1)*step
    // C++ division truncates toward zero, so negative x is rounded down by hand: x of -1 gives -1,
    // and that position is refused below.
    const std::int64_t floorDiv = x >= 0 ? x / step : -((-x + step - 1) / step);
    // An exact multiple belongs to the slot below, because a window's upper end is inclusive.
    const std::int64_t i = x % step == 0 ? floorDiv - 1 : floorDiv;
    // Positions at or below the first window's lower end, or past the 50th window, land in no
    // slot.
    if (i < 0 || i >= static_cast<std::int64_t>(MaxSlots))
        return std::nullopt;
    return static_cast<std::size_t>(i);
}

// Holds the only two track fields placement depends on; step 0 with max 0 is used for the state
// before a track is chosen.
struct Track {
    std::int32_t step;
    std::uint32_t max;
};

// The slot table a reader must produce: the first 50 complete records, later ones winning,
// and the empty slots in use at their nominal positions.
std::array<CopSlot, MaxSlots> ExpectedSlots(std::span<const std::uint8_t> file, Track track)
{
    std::array<CopSlot, MaxSlots> slots{};
    const std::int32_t step = track.step;
    const auto fill = [&] {
        for (std::size_t i = 0; i < std::min<std::size_t>(track.max, MaxSlots); ++i)
            if (slots[i].flag == 0)
                slots[i].position = static_cast<std::int32_t>(static_cast<std::int64_t>(i + 1) * step);
        return slots;
    };
    // A step of zero or less, or a file with nothing past the header, places no record, so only
    // the empty slots are filled.
    if (step <= 0 || file.size() <= HeaderSize)
        return fill();
    // Records past the 50th are ignored, and the division drops a trailing partial record.
    const std::size_t records = std::min((file.size() - HeaderSize) / RecordSize, MaxSlots);
    for (std::size_t k = 0; k < records; ++k) {
        const std::size_t at = HeaderSize + k * RecordSize;
        const std::int32_t position = Le32(file, at + 4);
        // A later record in the same window overwrites an earlier one, flag, position and code
        // alike.
        if (const auto slot = WindowOf(position, step)) {
            slots[*slot].flag = 1;
            slots[*slot].position = position;
            // The code is copied unchanged from the twelve bytes that follow the record's
            // position.
            std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at + 8), 12, slots[*slot].code.begin());
        }
    }
    // Filling runs after placement, so only in-use slots that no record reached get their nominal
    // positions; slots past max keep what records put there, or zeros.
    return fill();
}

// The state sits alone on the heap so that AddressSanitizer sees any write past its slot table.
std::unique_ptr<TrackState> Place(std::span<const std::uint8_t> file, Track track, PlacementReport& report)
{
    // Only step and max are set, so PlaceRecords learns nothing else about the track.
    TrackState identity;
    identity.step = track.step;
    identity.max = track.max;
    LoadedTrack loaded = PlaceRecords(file, identity);
    report = loaded.report;
    return std::make_unique<TrackState>(std::move(loaded.state));
}

std::size_t OccupiedInUse(const TrackState& state)
{
    std::size_t occupied = 0;
    // Counts nonzero flags in the first max slots, capped at 50: the slots a save writes.
    for (std::size_t i = 0; i < std::min<std::size_t>(state.max, MaxSlots); ++i)
        occupied += state.slots[i].flag != 0 ? 1 : 0;
    return occupied;
}

void CheckWritten(const TrackState& state, const std::vector<std::uint8_t>& bytes)
{
    // The output must be exactly a header followed by whole records.
    Require(bytes.size() >= HeaderSize && (bytes.size() - HeaderSize) % RecordSize == 0, "whole records written");
    const std::size_t written = (bytes.size() - HeaderSize) / RecordSize;
    // The header's first four bytes must hold the number of records that follow.
    Require(Le32(bytes, 0) == static_cast<std::int32_t>(written), "header equals the records written");
    Require(written == OccupiedInUse(state), "every occupied slot in use written, nothing else");
}

void CheckTrack(std::span<const std::uint8_t> file, Track track)
{
    PlacementReport report;
    const auto state = Place(file, track, report);
    // A file no longer than the header holds no complete record.
    const std::size_t complete = file.size() > HeaderSize ? (file.size() - HeaderSize) / RecordSize : 0;
    Require(report.records == static_cast<std::int32_t>(complete), "every complete record counted");
    Require(state->count == report.records, "count is the records read");
    Require(state->slots == ExpectedSlots(file, track), "records placed in their windows only");
    // Dropped records are those read but not left standing in a slot in use. A record is dropped
    // when another overwrote it in a shared window, when it landed past max, or when it fell
    // outside every window.
    Require(report.dropped == report.records - static_cast<std::int32_t>(OccupiedInUse(*state)),
            "records a save drops are reported");

    const std::vector<std::uint8_t> written = EncodeRecords(*state);
    CheckWritten(*state, written);

    PlacementReport again;
    // Rereading the written bytes must put each record back in its own slot, so none is dropped.
    const auto reread = Place(written, track, again);
    Require(again.dropped == 0, "a written file keeps all its records");
    for (std::size_t i = 0; i < MaxSlots; ++i) {
        // Slots that are not in use, or are empty, must reread as empty; occupied slots in use
        // must come back equal, position and code included.
        const bool inUse = i < track.max && state->slots[i].flag != 0;
        Require(inUse ? reread->slots[i] == state->slots[i] : reread->slots[i].flag == 0,
                "written bytes decode back to the same slots");
    }
    // Writing the reread state again must give the same bytes, so a load and save cycle is stable.
    Require(EncodeRecords(*reread) == written, "writing what was read back changes nothing");
}

// The writer also meets slot tables no file produced: the same bytes taken as the 50 slots.
void CheckWriterAlone(std::span<const std::uint8_t> data)
{
    // Builds the slot table straight from the input, with arbitrary flags and positions, without
    // going through placement.
    auto state = std::make_unique<TrackState>();
    // Only slots with a whole record in the input are filled; the rest stay zeroed.
    for (std::size_t i = 0; i < MaxSlots && (i + 1) * RecordSize <= data.size(); ++i) {
        CopSlot& slot = state->slots[i];
        slot.flag = Le32(data, i * RecordSize);
        slot.position = Le32(data, i * RecordSize + 4);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(i * RecordSize + 8), 12, slot.code.begin());
    }
    state->step = SlotStep;
    // Taking the first byte modulo 51 reaches every max from 0 to 50; empty input gives 0.
    state->max = data.empty() ? 0 : data[0] % (MaxSlots + 1);
    const std::vector<std::uint8_t> written = EncodeRecords(*state);
    CheckWritten(*state, written);
    std::size_t at = HeaderSize;
    // Walks the in-use slots in order and skips empty ones; each occupied slot's record must come
    // next in the output.
    for (std::size_t i = 0; i < state->max; ++i) {
        const CopSlot& slot = state->slots[i];
        if (slot.flag == 0)
            continue;
        Require(
            Le32(written, at) == slot.flag && Le32(written, at + 4) == slot.position &&
                std::equal(slot.code.begin(), slot.code.end(), written.begin() + static_cast<std::ptrdiff_t>(at + 8)),
            "slots written unchanged, in slot order");
        at += RecordSize;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    // With step 0, the expected table places no record at all.
    CheckTrack(file, {0, 0});  // no track chosen yet
    for (const TrackEntry& entry : TrackCatalogue)
        CheckTrack(file, {SlotStep, entry.slotCount});
    // A max of 50 covers the whole table, more than any catalogue track uses.
    CheckTrack(file, {SlotStep, MaxSlots});
    CheckWriterAlone(file);
    return 0;
}
