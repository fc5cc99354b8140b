#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tesslar {

// The six cops the game knows, in the order of their codes in CopKindTable (buttons "1" to "6").
enum class CopKind : std::uint8_t { BlackAndWhite, Blue, Green, LightBlue, Red, Yellow };

inline constexpr std::size_t KindCount = 6;
inline constexpr std::array<CopKind, KindCount> AllKinds = {
    CopKind::BlackAndWhite, CopKind::Blue, CopKind::Green, CopKind::LightBlue, CopKind::Red, CopKind::Yellow,
};

constexpr std::size_t KindIndex(CopKind kind)
{
    return static_cast<std::size_t>(kind);
}

// What stands in a slot: nothing, one of the six kinds, or a cop whose code is none of them.
// An unknown code stays in the slot byte for byte; it is only never recognised.
class SlotContent {
public:
    static constexpr SlotContent Empty() { return SlotContent(What::Empty, {}); }
    static constexpr SlotContent Known(CopKind kind) { return SlotContent(What::Known, kind); }
    static constexpr SlotContent Unknown() { return SlotContent(What::Unknown, {}); }

    constexpr bool IsUnknown() const { return what_ == What::Unknown; }
    constexpr std::optional<CopKind> Kind() const
    {
        return what_ == What::Known ? std::optional<CopKind>(kind_) : std::nullopt;
    }
    friend constexpr bool operator==(const SlotContent&, const SlotContent&) = default;

private:
    enum class What : std::uint8_t { Empty, Known, Unknown };
    constexpr SlotContent(What what, CopKind kind) : what_(what), kind_(kind) {}

    What what_;
    CopKind kind_;
};

// Cycling goes no cop, the six kinds in table order, no cop again: the kind to put in next,
// or nullopt to take the cop out. An unknown cop counts as no cop.
constexpr std::optional<CopKind> NextInCycle(SlotContent content)
{
    const std::optional<CopKind> kind = content.Kind();
    if (!kind)
        return AllKinds.front();
    if (*kind == AllKinds.back())
        return std::nullopt;
    return AllKinds[KindIndex(*kind) + 1];
}

}  // namespace tesslar
