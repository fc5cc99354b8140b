/*
 * Converts between a track's cop slots and layout text. LayoutText writes one line per filled
 * slot. ReadLayoutCops checks each line on its own and stops at the first wrong one. PlaceLaidCops
 * maps each position to a slot through SlotIndexFor. ReadLayoutText parses, then places onto a
 * bare copy of the track, so the caller's track is never changed.
 */
#include "LayoutText.h"

#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <optional>
#include <sstream>
#include <vector>

#include "CopRecords.h"
#include "WholeNumber.h"

namespace tesslar {

namespace {

// KindName indexes this by KindIndex, so the names must stay in that order.
constexpr std::array<std::string_view, KindCount> KindNames = {"black-and-white", "blue", "green",
                                                               "light-blue",      "red",  "yellow"};

}  // namespace

std::string_view KindName(CopKind kind)
{
    return KindNames[KindIndex(kind)];
}

namespace {

std::int32_t Word(const KindCode& code, std::size_t word)
{
    // Reads the little-endian word at byte word*4, so words 0 to 2 cover the code's first 12
    // bytes.
    return ReadLe32(std::span(code).subspan(word * 4, 4));
}

std::string KindText(const TrackState& track, std::size_t slot)
{
    // A code of a named kind is written by name; any other is written as three signed numbers,
    // such as "0,-1,0", which ParseKind reads back.
    if (const std::optional<CopKind> kind = KindOfSlot(track, slot).Kind())
        return std::string(KindName(*kind));
    const KindCode& code = track.slots[slot].code;
    return std::to_string(Word(code, 0)) + ',' + std::to_string(Word(code, 1)) + ',' + std::to_string(Word(code, 2));
}

std::optional<KindCode> ParseKind(std::string_view text)
{
    // Names are tried first, so "blue" never reaches the number parser.
    for (const CopKind kind : AllKinds) {
        if (text == KindName(kind))
            return CopKindTable[KindIndex(kind)];
    }
    KindCode code{};
    std::size_t word = 0;
    for (std::size_t start = 0; word < 3; ++word) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const std::optional<std::int32_t> value = ParseWholeNumber<std::int32_t>(part);
        // Words 0 and 1 must end at a comma and word 2 must not: "1,2" fails at word 1, and
        // "1,2,3,4" fails at word 2.
        if (!value || (word < 2) == (comma == std::string_view::npos))
            return std::nullopt;
        for (std::size_t b = 0; b < 4; ++b)
            code[word * 4 + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*value) >> (8 * b));
        start = comma + 1;
    }
    return code;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Only spaces and tabs separate words.
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

}  // namespace

std::string LayoutText(const TrackState& track)
{
    // Every slot in use, in index order 0 to SlotsInUse-1.
    std::vector<std::size_t> all(SlotsInUse(track));
    std::iota(all.begin(), all.end(), std::size_t{0});
    return LayoutText(track, all);
}

std::string LayoutText(const TrackState& track, const std::vector<std::size_t>& slots)
{
    std::ostringstream out;
    out << "# " << track.name << '\n';
    for (const std::size_t i : slots) {
        // Indices past the slots in use, and empty slots (flag 0), are skipped without notice.
        if (i < SlotsInUse(track) && track.slots[i].flag != 0)
            out << PositionText(track.slots[i]) << ' ' << KindText(track, i) << '\n';
    }
    return out.str();
}

std::variant<std::vector<LaidCop>, LayoutError> ReadLayoutCops(std::string_view text)
{
    std::vector<LaidCop> cops;
    // Windows editors may start a UTF-8 text with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::size_t number = 0;
    // The <= reads a last line that has no newline; after a trailing newline it yields one empty
    // line, which is skipped. number counts blank and comment lines too, so a reported line
    // matches the text.
    for (std::size_t start = 0; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string_view> words = Words(line);
        // Only a first word starting with # makes a comment: "300 blue # x" has four words and
        // fails as NotPositionAndKind.
        if (words.empty() || words.front().starts_with('#'))
            continue;
        const auto wrong = [&](LayoutFault fault, std::string_view word, std::string what) {
            return LayoutError{number + 1, std::move(what), fault, std::string(word)};
        };
        if (words.size() != 2)
            return wrong(LayoutFault::NotPositionAndKind, line,
                         "a line is a position and a kind, such as \"300 blue\"");
        const std::optional<std::uint32_t> position = ParseWholeNumber<std::uint32_t>(words[0]);
        if (!position)
            return wrong(LayoutFault::NoPosition, words[0], "\"" + std::string(words[0]) + "\" is no position");
        const std::optional<KindCode> code = ParseKind(words[1]);
        if (!code)
            return wrong(
                LayoutFault::NoKind, words[1],
                "\"" + std::string(words[1]) +
                    "\" is no kind: black-and-white, blue, green, light-blue, red, yellow, or a code such as 0,-1,0");
        // A position above INT32_MAX becomes negative here, and PlaceLaidCops then refuses it as
        // in no slot.
        cops.push_back({number + 1, static_cast<std::int32_t>(*position), *code});
    }
    return cops;
}

std::optional<LayoutError> PlaceLaidCops(const std::vector<LaidCop>& cops, std::int64_t shift, TrackState& into)
{
    // Holds the 1-based line that took each slot; 0 means the slot is free, which works because
    // lines count from 1.
    std::array<std::size_t, MaxSlots> lineOf{};
    for (const LaidCop& cop : cops) {
        // Added in 64 bits, then kept within 0 to INT32_MAX before SlotIndexFor sees it; a step of
        // 0 or less gives no slot.
        const std::int64_t position = std::int64_t{cop.position} + shift;
        const std::int64_t slot = into.step > 0 && position >= 0 && position <= INT32_MAX
                                      ? SlotIndexFor(static_cast<std::int32_t>(position), into.step)
                                      : -1;
        if (slot < 0 || slot >= static_cast<std::int64_t>(SlotsInUse(into))) {
            // Shown as written: 4294967295 stays 4294967295, not -1.
            const std::string shown = std::to_string(static_cast<std::uint32_t>(cop.position));
            return LayoutError{cop.line, "position " + shown + " is in none of " + into.name + "'s slots",
                               LayoutFault::InNoSlot, shown};
        }
        const auto at = static_cast<std::size_t>(slot);
        if (lineOf[at] != 0) {
            const std::string earlier = std::to_string(lineOf[at]);
            return LayoutError{cop.line, "its slot holds the cop of line " + earlier + " already",
                               LayoutFault::SlotTaken, earlier};
        }
        CopSlot& placed = into.slots[at];
        // The count grows only when an empty slot is filled; replacing a cop leaves it unchanged.
        if (placed.flag == 0)
            ++into.count;
        // Flag 1 marks the slot filled, and the position is stored with the shift applied.
        placed = {1, static_cast<std::int32_t>(position), cop.code};
        lineOf[at] = cop.line;
    }
    return std::nullopt;
}

std::variant<TrackState, LayoutError> ReadLayoutText(std::string_view text, const TrackState& track)
{
    const auto cops = ReadLayoutCops(text);
    if (const auto* wrong = std::get_if<LayoutError>(&cops))
        return *wrong;
    TrackState laid = BareCopyOf(track);
    if (std::optional<LayoutError> wrong = PlaceLaidCops(std::get<std::vector<LaidCop>>(cops), 0, laid))
        return *std::move(wrong);
    // Runs only once every line has been placed.
    FillEmptySlots(laid);
    return laid;
}

}  // namespace tesslar
