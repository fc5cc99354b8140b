/*
 * Mirrors a TrackDocument as the window would, keeping its fields only from observer callbacks.
 * TrackChanged redraws everything, SlotChanged replaces one child, and the others refresh one
 * field each. Every callback records itself through Told first, so the shared log interleaves
 * notifications with the fake view's questions.
 */
#include "ShownTrack.h"

#include <utility>

#include <gtest/gtest.h>

#include "TrackCatalogue.h"
#include "TrackInfo.h"

namespace tesslar::test {

ShownTrack::ShownTrack(const TrackDocument& document, std::vector<std::string>& log) : document_(document), log_(log)
{
    observing_ = document_.Observe(*this);
}

std::vector<std::string> ShownTrack::ChildTexts() const
{
    std::vector<std::string> texts;
    for (const Node& child : children)
        texts.push_back(child.text);
    return texts;
}

int ShownTrack::ChildKind(std::size_t child) const
{
    // at throws for a child index past the tree instead of reading beyond it.
    const SlotContent content = children.at(child).content;
    if (const std::optional<CopKind> kind = content.Kind())
        return static_cast<int>(KindIndex(*kind));
    // With no known kind, the content is either unknown (UnknownCop) or empty (NoCop).
    return content.IsUnknown() ? UnknownCop : NoCop;
}

std::vector<int> ShownTrack::ChildKinds() const
{
    std::vector<int> kinds;
    for (std::size_t i = 0; i < children.size(); ++i)
        kinds.push_back(ChildKind(i));
    return kinds;
}

void ShownTrack::TrackChanged()
{
    Told("Track");
    hasRoot = document_.IsLoaded();
    // The tree is cleared even when no track is loaded, so an unloaded document shows no root and
    // no children.
    root = {};
    children.clear();
    selection = document_.Selected();
    if (hasRoot) {
        const TrackState& track = document_.Track();
        root.text = track.name;
        for (std::size_t i = 0; i < SlotsInUse(track); ++i)
            children.push_back({PositionText(track.slots[i]), KindOfSlot(track, i)});
    }
    DrawInfo();
    DrawList();
}

void ShownTrack::SlotChanged(std::size_t slot)
{
    Told("Slot:" + std::to_string(slot));
    // A slot beyond the shown children means the tree and the document disagree. The test fails
    // and the tree is left as it was.
    if (slot >= children.size()) {
        ADD_FAILURE() << "told of a slot the tree does not show: " << slot;
        return;
    }
    const TrackState& track = document_.Track();
    children[slot] = {PositionText(track.slots[slot]), KindOfSlot(track, slot)};
}

void ShownTrack::CountChanged()
{
    Told("Count");
    DrawInfo();
}

void ShownTrack::SelectionChanged()
{
    Told("Selection");
    selection = document_.Selected();
}

void ShownTrack::EditStateChanged()
{
    Told("Edit");
    edit = document_.Edit();
}

void ShownTrack::TrackKept()
{
    Told("Kept");
    DrawList();
}

void ShownTrack::Told(std::string what)
{
    log_.push_back("Told:" + what);
    told.push_back(std::move(what));
}

void ShownTrack::DrawInfo()
{
    info.clear();
    if (document_.IsLoaded()) {
        for (const std::string& line : InformationLines(document_.Track()))
            info.push_back(line);
    }
}

void ShownTrack::DrawList()
{
    // With no track index, -1 is looked up. Then a null entry leaves listIndex at -1 and listText
    // empty.
    const TrackEntry* entry = LookupTrack(document_.TrackIndex().value_or(-1));
    listIndex = entry ? *document_.TrackIndex() : -1;
    listText = entry ? std::string(entry->label) : std::string();
}

}  // namespace tesslar::test
