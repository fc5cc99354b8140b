#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Connection.h"
#include "DocumentObserver.h"
#include "SlotContent.h"
#include "TrackDocument.h"

namespace tesslar::test {

inline constexpr int NoCop = 6;
inline constexpr int UnknownCop = 7;

// A view of the document drawn only from what it is told, as the window's views are: if a
// notification is missing, what it shows goes stale and the tests see it. Every notification is
// logged in told ("Track", "Slot:6", "Count", "Selection", "Edit", "Kept"), and with "Told:" in
// the log it shares with the fake view, so that a test sees what came in which order.
class ShownTrack : public DocumentObserver {
public:
    struct Node {
        std::string text;
        SlotContent content = SlotContent::Empty();
    };

    ShownTrack(const TrackDocument& document, std::vector<std::string>& log);
    ShownTrack(const ShownTrack&) = delete;
    ShownTrack& operator=(const ShownTrack&) = delete;

    // The tree.
    bool hasRoot = false;
    Node root;
    std::vector<Node> children;
    std::optional<std::size_t> selection;
    // The information panel, the caption and Edit menu, and the track list.
    std::vector<std::string> info;
    EditState edit;
    int listIndex = -1;
    std::string listText;

    std::vector<std::string> told;

    std::vector<std::string> ChildTexts() const;
    // What each child shows as the tests number kinds: the kind's row, NoCop or UnknownCop.
    std::vector<int> ChildKinds() const;
    int ChildKind(std::size_t child) const;

    void TrackChanged() override;
    void SlotChanged(std::size_t slot) override;
    void CountChanged() override;
    void SelectionChanged() override;
    void EditStateChanged() override;
    void TrackKept() override;

private:
    void Told(std::string what);
    void DrawInfo();
    void DrawList();

    const TrackDocument& document_;
    std::vector<std::string>& log_;
    Connection observing_;
};

}  // namespace tesslar::test
