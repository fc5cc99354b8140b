#pragma once

#include <QTreeWidget>

#include <cstddef>
#include <optional>

#include "Connection.h"
#include "DocumentObserver.h"
#include "PositionField.h"

namespace tesslar {

class TrackDocument;

// TreeView1: the shown track as a root and one child per slot, each with its position and the
// picture of what stands there. It draws itself from the document, the selection included, and
// tells the document which slots the user selected: a click or a key alone selects one slot as
// Qt's tree does; Shift and Ctrl with them, and Ctrl+A, change the document's selection.
class SlotTree : public QTreeWidget, public DocumentObserver {
    Q_OBJECT

public:
    SlotTree(TrackDocument& document, QWidget* parent);

    // The tree's commands act only once the tree holds the focus; false when it cannot take it.
    bool TakeFocus();

    // The field in which a slot's exact position is typed; take hands it what was typed.
    void InstallPositionField(PositionField::Take take);
    // Opens the field on the selected slot.
    void EditPosition();
    // A point of the viewport on the selected slot's position, where its field opens.
    bool OnSelectedPosition(QPoint at) const;

    void TrackChanged() override;
    void SlotChanged(std::size_t slot) override;
    void SelectionChanged() override;

protected:
    // Until a track is shown, a hint of what to do in place of the nodes.
    void paintEvent(QPaintEvent* event) override;
    // A field open while the tree draws a change of the document (an Undo that selects another
    // slot) closes with nothing taken: taking it would change the document while it tells.
    void commitData(QWidget* editor) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* slotItem(std::size_t slot) const;
    void showSlot(QTreeWidgetItem* item, std::size_t slot);
    // The slot a child stands for; nullopt for the root or nothing.
    static std::optional<std::size_t> slotOf(QTreeWidgetItem* item);
    std::optional<std::size_t> selectedSlot() const;
    void userSelected();

    TrackDocument& document_;
    PositionField* positionField_ = nullptr;
    bool drawing_ = false;        // selections the tree makes while it draws are not the user's
    bool modifiedPress_ = false;  // a Shift or Ctrl click, which the mouse's moves leave as it is
    Connection observing_;
};

}  // namespace tesslar
