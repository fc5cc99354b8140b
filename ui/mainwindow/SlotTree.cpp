#include "SlotTree.h"

#include <QPainter>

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
    document_.AddObserver(*this);
}

SlotTree::~SlotTree()
{
    document_.RemoveObserver(*this);
}

bool SlotTree::TakeFocus()
{
    setFocus(Qt::OtherFocusReason);
    return hasFocus();
}

void SlotTree::InstallPositionField(PositionField::Take take)
{
    positionField_ = new PositionField(document_, std::move(take), this);
    setItemDelegate(positionField_);
}

void SlotTree::EditPosition()
{
    const std::optional<std::size_t> selected = document_.Selected();
    if (QTreeWidgetItem* item = selected ? slotItem(*selected) : nullptr) {
        scrollToItem(item);
        editItem(item);
    }
}

bool SlotTree::OnSelectedPosition(QPoint at) const
{
    const QModelIndex index = indexAt(at);
    if (!positionField_ || !index.parent().isValid() || document_.Selected() != static_cast<std::size_t>(index.row()))
        return false;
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
    drawing_ = true;
    clear();
    if (document_.IsLoaded()) {
        const TrackState& track = document_.Track();
        auto* root = new QTreeWidgetItem(this, QStringList(FromUtf8(track.name)));
        setImage(root, TrackImage, ImageListPicture(TrackImage));
        for (std::size_t i = 0; i < SlotsInUse(track); ++i) {
            auto* item = new QTreeWidgetItem(root);
            // Only the tree's own calls open the field: its edit triggers stay off.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            showSlot(item, i);
        }
        root->setExpanded(true);
        scrollToTop();
    }
    setAccessibleDescription(document_.IsLoaded() ? QString() : uitexts::ChooseTrackHint());
    drawing_ = false;
}

void SlotTree::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    if (topLevelItemCount() > 0)
        return;
    constexpr int margin = 8;
    const QRect line = viewport()->rect().adjusted(margin, margin, -margin, -margin);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                     fontMetrics().elidedText(uitexts::ChooseTrackHint(), Qt::ElideRight, line.width()));
}

void SlotTree::SlotChanged(std::size_t slot)
{
    if (QTreeWidgetItem* item = slotItem(slot))
        showSlot(item, slot);
}

void SlotTree::SelectionChanged()
{
    const std::optional<std::size_t> selected = document_.Selected();
    if (selected == selectedSlot())
        return;
    drawing_ = true;
    if (QTreeWidgetItem* item = selected ? slotItem(*selected) : nullptr) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        clearSelection();
    }
    drawing_ = false;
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

std::optional<std::size_t> SlotTree::selectedSlot() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    QTreeWidgetItem* parent = selected.front()->parent();
    if (!parent)
        return std::nullopt;
    return static_cast<std::size_t>(parent->indexOfChild(selected.front()));
}

void SlotTree::userSelected()
{
    if (!drawing_)
        document_.Select(selectedSlot());
}

}  // namespace tesslar

#include "moc_SlotTree.cpp"
