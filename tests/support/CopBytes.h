#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "TrackState.h"

// Builds cop file bytes for tests: a header, then one record per (position, kind).
struct RecordSpec {
    std::int32_t position;
    tesslar::KindCode code;
    std::int32_t first = 1;
};

inline void PutLe32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
}

inline std::vector<std::uint8_t> CopBytes(std::int32_t header, std::span<const RecordSpec> records)
{
    std::vector<std::uint8_t> out;
    PutLe32(out, header);
    for (const RecordSpec& r : records) {
        PutLe32(out, r.first);
        PutLe32(out, r.position);
        out.insert(out.end(), r.code.begin(), r.code.end());
    }
    return out;
}

inline std::vector<std::uint8_t> CopBytes(std::int32_t header, std::initializer_list<RecordSpec> records)
{
    return CopBytes(header, std::span(records.begin(), records.size()));
}

// The kind of row k of the kind table, as a slot shows it.
inline tesslar::SlotContent Known(std::size_t k)
{
    return tesslar::SlotContent::Known(tesslar::AllKinds.at(k));
}

// A track of max slots with no cops, every slot at 0: what a reader is handed to say which track.
inline tesslar::TrackState EmptyTrack(std::uint32_t max)
{
    tesslar::TrackState state;
    state.step = 100;
    state.max = max;
    state.length = static_cast<std::int32_t>(max) * 100;
    return state;
}
