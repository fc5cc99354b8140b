/*
 * Keeps a Qt tree in step with the track document. TrackChanged rebuilds a root item with one
 * child per slot in use, SlotChanged redraws one child, and SelectionChanged copies the document's
 * selection into Qt's selection model. While the tree draws, drawing_ is set, so the selection
 * signals and editor commits that Qt raises are not sent back to the document. User input runs the
 * other way: a plain click goes through Qt and then userSelected, while Shift or Ctrl clicks,
 * Shift with movement keys and Select All call the document directly, and the tree shows the
 * result only when the document calls its observer methods.
 */
#include "SlotTree.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <utility>

#include "Pictures.h"
#include "SlotPicture.h"
#include "StripTexts.h"
#include "TrackDocument.h"
#include "Utf8.h"

namespace tesslar {

namespace {

// One icon serves as both the normal and the selected picture.
void setImage(QTreeWidgetItem* item, int image, const QIcon& icon)
{
    // The image index is stored beside the icon, so it stays readable even where the icon is not
    // the image list's own picture.
    item->setData(0, ImageIndexRole, image);
    item->setIcon(0, icon);
}

}  // namespace

SlotTree::SlotTree(TrackDocument& document, QWidget* parent) : QTreeWidget(parent), document_(document)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(ImageListSize, ImageListSize));
    setIndentation(67);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &SlotTree::userSelected);
    // Painted text is not read out: the hint is told to accessibility tools too.
    setAccessibleDescription(uitexts::ChooseTrackHint());
    observing_ = document_.Observe(*this);
}

bool SlotTree::TakeFocus()
{
    setFocus(Qt::OtherFocusReason);
    // setFocus may not take effect, for instance while the tree is hidden or disabled; hasFocus
    // reports whether it did.
    return hasFocus();
}

void SlotTree::InstallPositionField(PositionField::Take take)
{
    // Parented to the tree, which deletes it; as the view's item delegate it provides the editor
    // that editItem opens.
    positionField_ = new PositionField(document_, std::move(take), this);
    setItemDelegate(positionField_);
}

void SlotTree::EditPosition()
{
    const std::optional<std::size_t> selected = document_.Selected();
    // Nothing opens when no slot is selected or the tree has no child for it, as before a track is
    // loaded.
    if (QTreeWidgetItem* item = selected ? slotItem(*selected) : nullptr) {
        scrollToItem(item);
        editItem(item);
    }
}

bool SlotTree::OnSelectedPosition(QPoint at) const
{
    const QModelIndex index = indexAt(at);
    // Only a child whose row is the document's current slot counts: the root has no valid parent,
    // and without an installed field there is nothing to open.
    if (!positionField_ || !index.parent().isValid() || document_.Selected() != static_cast<std::size_t>(index.row()))
        return false;
    // An option set up as the view would paint the item lets the field work out where it draws the
    // position inside the item's rectangle.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return positionField_->PositionRect(option, index).contains(at);
}

void SlotTree::commitData(QWidget* editor)
{
    if (!drawing_)
        QTreeWidget::commitData(editor);
}

void SlotTree::TrackChanged()
{
    // Set before clear(), because removing and adding items emits itemSelectionChanged and may
    // close an open field, and neither may reach the document.
    drawing_ = true;
    clear();
    if (document_.IsLoaded()) {
        const TrackState& track = document_.Track();
        auto* root = new QTreeWidgetItem(this, QStringList(FromUtf8(track.name)));
        setImage(root, TrackImage, ImageListPicture(TrackImage));
        // Children are added in slot order, so a child's row equals its slot index, which slotItem
        // and slotOf rely on.
        for (std::size_t i = 0; i < SlotsInUse(track); ++i) {
            auto* item = new QTreeWidgetItem(root);
            // Only the tree's own calls open the field: its edit triggers stay off.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            showSlot(item, i);
        }
        root->setExpanded(true);
        scrollToTop();
    }
    // The hint is told to accessibility tools only while the tree is empty, the same case in which
    // paintEvent draws it.
    setAccessibleDescription(document_.IsLoaded() ? QString() : uitexts::ChooseTrackHint());
    drawing_ = false;
}

void SlotTree::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    // A root exists only once a track is loaded, so the hint is painted only before that.
    if (topLevelItemCount() > 0)
        return;
    constexpr int margin = 8;
    const QRect line = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Elided to one line, so a narrow tree shows the start of the hint with an ellipsis instead of
    // wrapping it.
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(uitexts::ChooseTrackHint(), Qt::ElideRight, line.width()));
}

void SlotTree::SlotChanged(std::size_t slot)
{
    // A slot with no child, including any slot while no track is shown, is ignored.
    if (QTreeWidgetItem* item = slotItem(slot))
        showSlot(item, slot);
}

void SlotTree::SelectionChanged()
{
    QTreeWidgetItem* root = topLevelItem(0);
    if (!root)
        return;
    QItemSelection selection;
    // Each selected slot becomes its own one-row range within the single selection applied below.
    for (const std::size_t slot : document_.Selection()) {
        const QModelIndex index = indexFromItem(root->child(static_cast<int>(slot)));
        selection.select(index, index);
    }
    const std::optional<std::size_t> current = document_.Selected();
    // Only the select call and setCurrentItem run with drawing_ set, since these are what emit
    // itemSelectionChanged.
    drawing_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (QTreeWidgetItem* item = current ? slotItem(*current) : nullptr) {
        // NoUpdate moves Qt's current item, from which its keyboard moves start, without touching
        // the selection just set.
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(item);
    }
    drawing_ = false;
}

void SlotTree::mousePressEvent(QMouseEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const std::optional<std::size_t> slot = slotOf(itemAt(event->position().toPoint()));
    // Taken over only for the left button with Shift or Ctrl on a slot child; a press on the root
    // or on empty space goes to Qt, as does any other button.
    modifiedPress_ = event->button() == Qt::LeftButton && modifiers && slot;
    if (!modifiedPress_) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    // Ctrl is checked first, so Ctrl+Shift toggles.
    if (modifiers & Qt::ControlModifier)
        document_.Toggle(*slot);
    else
        document_.ExtendTo(*slot);
    event->accept();
}

void SlotTree::mouseMoveEvent(QMouseEvent* event)
{
    // While a modified press is held, Qt's drag selection is kept from acting on the selection the
    // document has just set.
    if (!modifiedPress_)
        QTreeWidget::mouseMoveEvent(event);
}

void SlotTree::mouseReleaseEvent(QMouseEvent* event)
{
    // exchange clears the flag as the release is consumed, so the next press starts afresh.
    if (std::exchange(modifiedPress_, false))
        event->accept();
    else
        QTreeWidget::mouseReleaseEvent(event);
}

void SlotTree::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        document_.SelectAll();
        event->accept();
        return;
    }
    // The keys whose Shift form extends the document's selection, with the cursor move Qt's tree
    // would make for each.
    static const std::pair<int, CursorAction> moves[] = {
        {Qt::Key_Up, MoveUp},   {Qt::Key_Down, MoveDown},     {Qt::Key_Home, MoveHome},
        {Qt::Key_End, MoveEnd}, {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
    };
    const auto move =
        std::find_if(std::begin(moves), std::end(moves), [event](const auto& m) { return m.first == event->key(); });
    // Only Shift alone with one of these keys, while a track is shown, is taken; Ctrl+Shift, other
    // keys and Shift with other keys go to Qt.
    if (event->modifiers() != Qt::ShiftModifier || move == std::end(moves) || !topLevelItem(0)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Where Qt's tree would move the cursor; the root above the first slot counts as that slot.
    const QModelIndex to = moveCursor(move->second, event->modifiers());
    // For example, Shift+Up on the first slot gives the root, so the selection is extended to slot
    // 0.
    document_.ExtendTo(slotOf(itemFromIndex(to)).value_or(0));
    event->accept();
}

QTreeWidgetItem* SlotTree::slotItem(std::size_t slot) const
{
    QTreeWidgetItem* root = topLevelItem(0);
    return root ? root->child(static_cast<int>(slot)) : nullptr;
}

void SlotTree::showSlot(QTreeWidgetItem* item, std::size_t slot)
{
    const TrackState& track = document_.Track();
    const SlotContent content = KindOfSlot(track, slot);
    item->setText(0, FromUtf8(PositionText(track.slots[slot])));
    // A cop of no known kind keeps the image index of no cop, but is drawn with a question mark.
    setImage(item, ImageIndexOf(content), SlotIcon(content));
    item->setToolTip(0, uitexts::SlotTip(track.slots[slot], content));
}

std::optional<std::size_t> SlotTree::slotOf(QTreeWidgetItem* item)
{
    const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
    if (!parent)
        return std::nullopt;
    // The child's row is its slot, because children are added in slot order.
    return static_cast<std::size_t>(parent->indexOfChild(item));
}

std::optional<std::size_t> SlotTree::selectedSlot() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // Only the first selected item is used, and a selected root gives nullopt.
    return selected.isEmpty() ? std::nullopt : slotOf(selected.front());
}

void SlotTree::userSelected()
{
    // With the root selected, or nothing selected, nullopt is passed.
    if (!drawing_)
        document_.Select(selectedSlot());
}

}  // namespace tesslar

#include "moc_SlotTree.cpp"
