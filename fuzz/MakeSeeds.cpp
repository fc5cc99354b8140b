// Writes the fuzzer's starting corpus into the folder given: files as the editor saves them,
// and the awkward ones a game folder may hold. Every byte comes from our own code.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CopBytes.h"
#include "CopRecords.h"
#include "TrackCatalogue.h"

using namespace tesslar;

namespace {

// Creates or truncates folder/name in binary mode and writes bytes into it; an empty vector leaves
// an empty file.
void Write(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A track as the editor would save it after the user placed a cop in every few slots.
std::vector<std::uint8_t> Saved(const TrackEntry& entry, std::size_t every)
{
    TrackState state = NewTrack(entry, {});
    // Slots 0, every, 2*every and so on get a kind from AllKinds, cycled by slot index, and every
    // second of those slots is also nudged up; with every 2, slots 0, 2 and 4 get kinds and slots
    // 0 and 4 are nudged. every must be at least 1, or the loops never end.
    for (std::size_t i = 0; i < entry.slotCount; i += every)
        SetKind(state, i, AllKinds[i % KindCount]);
    for (std::size_t i = 0; i < entry.slotCount; i += every * 2)
        NudgeUp(state, i);
    return EncodeRecords(state);
}

std::vector<std::uint8_t> Many(std::size_t records, std::size_t extraBytes)
{
    std::vector<std::uint8_t> out = CopBytes(static_cast<std::int32_t>(records), {});
    for (std::size_t k = 0; k < records; ++k) {
        PutLe32(out, 1);
        // Records are appended one by one, so their number may pass MaxSlots; positions wrap, so
        // record MaxSlots lands on SlotStep, the same position as record 0.
        PutLe32(out, static_cast<std::int32_t>((k % MaxSlots + 1) * SlotStep));
        out.insert(out.end(), CopKindTable[k % KindCount].begin(), CopKindTable[k % KindCount].end());
    }
    out.insert(out.end(), extraBytes, 0x5A);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    Write(folder, "empty", {});
    Write(folder, "short", {1, 0, 0});
    Write(folder, "header-only", CopBytes(7, {}));
    // Tracks 0, 3, 4 and 8 get every values of 1, 1, 2 and 3 (t % 3 + 1), so the seeds are laid
    // out differently and every is never 0.
    for (std::size_t t : {0u, 3u, 4u, 8u})
        Write(folder, "saved-" + std::string(TrackCatalogue[t].fileName), Saved(TrackCatalogue[t], t % 3 + 1));

    const KindCode unknown{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0xFF, 0x80};
    Write(folder, "window-edges",
          CopBytes(0, {{50, CopKindTable[0]},
                       {51, CopKindTable[1]},
                       {150, CopKindTable[2]},
                       {151, CopKindTable[3]},
                       {5050, CopKindTable[4]},
                       {5051, CopKindTable[5]}}));
    // A header count of -1, with positions at 0, below zero and at both ends of the 32-bit range.
    Write(folder, "outside-table",
          CopBytes(-1, {{0, CopKindTable[0]}, {-30, CopKindTable[1]}, {INT_MAX, CopKindTable[2]}, {INT_MIN, unknown}}));
    Write(folder, "same-slot-unknown-kind",
          CopBytes(3, {{120, CopKindTable[0], 0}, {100, unknown, 7}, {3000, CopKindTable[5]}}));
    Write(folder, "fifty", Many(MaxSlots, 0));
    // Seven stray bytes after a full set of records.
    Write(folder, "fifty-and-partial", Many(MaxSlots, 7));
    Write(folder, "fifty-one", Many(MaxSlots + 1, 0));
    return 0;
}
