#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "LayoutText.h"
#include "TrackState.h"

namespace tesslar {

// Why a paste changes nothing.
struct PasteRefusal {
    enum class Why { NotALayout, NoCops, DoesNotFit };
    Why why;
    std::optional<LayoutError> layout;  // NotALayout: the first wrong line
    std::string position;               // DoesNotFit: the first cop that lands past the slots, as written
};

struct Pasted {
    TrackState track;
    std::vector<std::size_t> slots;  // the slots given a cop, in slot order
};

// The cops of a layout put into track with the first of them (by slot) in slot at, the others as
// many slots after it as they were after the first, their places in their windows kept. Slots the
// layout has no cop for are left as they are. Either every cop fits or nothing is pasted.
std::variant<Pasted, PasteRefusal> PasteLayout(std::string_view text, const TrackState& track, std::size_t at);

}  // namespace tesslar
