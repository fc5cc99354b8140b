// The clipboard's commands: the selected slots' cops as a layout, and a layout put in.
#include <variant>

#include "LayoutPaste.h"
#include "LayoutText.h"
#include "TrackCommands.h"

namespace tesslar {

std::vector<std::size_t> TrackCommands::SelectedSlots() const
{
    if (const std::optional<std::size_t> slot = ShownSlot(document_.Selected()))
        return {*slot};
    return {};
}

std::string TrackCommands::Copy() const
{
    return document_.IsLoaded() ? LayoutText(document_.Track(), SelectedSlots()) : std::string();
}

std::string TrackCommands::Cut()
{
    if (document_.IsReadOnly())
        return {};
    std::string text = Copy();
    TrackState changed = document_.Track();
    std::int32_t cops = 0;
    for (const std::size_t slot : SelectedSlots()) {
        if (changed.slots[slot].flag != 0) {
            RemoveCop(changed, slot);
            ++cops;
        }
    }
    if (cops > 0)
        document_.ChangeCops(changed, view_.Texts().CutStep(cops));
    return text;
}

void TrackCommands::Paste(std::string_view text)
{
    const std::vector<std::size_t> slots = SelectedSlots();
    if (document_.IsReadOnly() || slots.empty())
        return;
    const TrackState& track = document_.Track();
    const auto pasted = PasteLayout(text, track, slots.front());
    const CommandTexts& texts = view_.Texts();
    if (const auto* refusal = std::get_if<PasteRefusal>(&pasted)) {
        const std::string told =
            refusal->why == PasteRefusal::Why::NoCops ? texts.PasteNoCops()
            : refusal->layout
                ? texts.PasteWrongLine(refusal->layout->line, refusal->layout->fault, refusal->layout->word)
                : texts.PasteDoesNotFit(track.name, PositionText(track.slots[slots.front()]), refusal->position);
        view_.ShowMessage(told, texts.MessageCaption(), {});
        return;
    }
    const Pasted& done = std::get<Pasted>(pasted);
    document_.ChangeCops(done.track, texts.PasteStep(static_cast<std::int32_t>(done.slots.size())));
}

}  // namespace tesslar
