// The clipboard's commands: the selected slots' cops as a layout, and a layout put in.
#include <variant>

#include "LayoutPaste.h"
#include "LayoutText.h"
#include "TrackCommands.h"

namespace tesslar {

std::string TrackCommands::Copy() const
{
    // Cut to the slots in use, so a selection of only unused slots copies nothing.
    const std::vector<std::size_t> slots = ShownSlots(document_.Selection());
    return slots.empty() ? std::string() : LayoutText(document_.Track(), slots);
}

std::string TrackCommands::Cut()
{
    // The read-only track gives no text and keeps its cops.
    if (document_.IsReadOnly())
        return {};
    std::string text = Copy();
    TrackState changed = document_.Track();
    const std::vector<std::size_t> slots = ShownSlots(document_.Selection());
    // Counted before the cops are removed, since the step is named by how many cops were cut.
    const std::int32_t cops = CountCopsAmong(changed, slots);
    for (const std::size_t slot : slots)
        RemoveCop(changed, slot);
    // Cutting only empty slots changes nothing, and ChangeSlots then records no step.
    document_.ChangeSlots(slots, std::move(changed), view_.Texts().CutStep(cops), false);
    return text;
}

void TrackCommands::Paste(std::string_view text)
{
    const std::vector<std::size_t> slots = ShownSlots(document_.Selection());
    if (document_.IsReadOnly() || slots.empty())
        return;
    const TrackState& track = document_.Track();
    // The layout is placed starting at the first selected slot in slot order.
    const auto pasted = PasteLayout(text, track, slots.front());
    const CommandTexts& texts = view_.Texts();
    if (const auto* refusal = std::get_if<PasteRefusal>(&pasted)) {
        // No cops in the text, then a fault at a line of the layout, else the layout that does not
        // fit from the first selected slot.
        const std::string told =
            refusal->why == PasteRefusal::Why::NoCops ? texts.PasteNoCops()
            : refusal->layout
                ? texts.PasteWrongLine(refusal->layout->line, refusal->layout->fault, refusal->layout->word)
                : texts.PasteDoesNotFit(track.name, PositionText(track.slots[slots.front()]), refusal->position);
        view_.ShowMessage(told, texts.MessageCaption(), {});
        return;
    }
    const Pasted& done = std::get<Pasted>(pasted);
    document_.ChangeSlots(done.slots, done.track, texts.PasteStep(static_cast<std::int32_t>(done.slots.size())), false);
    // What was pasted is selected, to be nudged or cut again at once.
    document_.SelectSlots(done.slots, done.slots.front());
}

}  // namespace tesslar
