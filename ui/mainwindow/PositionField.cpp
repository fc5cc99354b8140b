/*
 * An item delegate that edits a slot's position in a QLineEdit; the Take callback decides whether
 * the typed text is accepted. When the text is refused, take puts back the position the document
 * holds and selects it. It then shows the one shared PassingNote with the allowed range. slot_
 * carries the open field's row from createEditor to eventFilter, which sees only the widget. Enter
 * is caught in eventFilter so a refusal keeps the field open; setModelData, called on leaving,
 * takes the text and the field closes either way.
 */
#include "PositionField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "CopRecords.h"
#include "PassingNote.h"
#include "TrackDocument.h"
#include "UiTexts.h"
#include "Utf8.h"

namespace tesslar {

namespace {

const QStyle* StyleOf(const QStyleOptionViewItem& option)
{
    // Falls back to the application's style when the option names no widget.
    return option.widget ? option.widget->style() : QApplication::style();
}

}  // namespace

PositionField::PositionField(const TrackDocument& document, Take take, QWidget* view)
    : QStyledItemDelegate(view), document_(document), take_(std::move(take)), note_(new PassingNote(view))
{
    note_->setObjectName(QStringLiteral("PositionNote"));
}

QRect PositionField::textRoom(QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Fills the text, icon and font from the index, so the rectangle leaves room for the picture.
    // The caller's option is changed in place.
    initStyleOption(&option, index);
    return StyleOf(option)->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
}

QRect PositionField::PositionRect(QStyleOptionViewItem option, const QModelIndex& index) const
{
    QRect room = textRoom(option, index);
    // The style draws the text this far in from either side of its room.
    const int margin = StyleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    // Capped at the text's advance plus a margin on each side: 30 px of text with a margin of 4
    // gives 38 px, unless the room is narrower.
    room.setWidth(std::min(room.width(), option.fontMetrics.horizontalAdvance(option.text) + 2 * margin));
    return room;
}

QWidget* PositionField::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Only child rows, the slots, are edited; a top-level row gets no field.
    if (!index.parent().isValid())
        return nullptr;
    slot_ = static_cast<std::size_t>(index.row());
    // A note left by the field before is about another field.
    note_->Hide();
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("PositionField"));
    field->setAccessibleName(uitexts::PositionFieldName());
    // The note is about the refused text, so it goes once the user types.
    connect(field, &QLineEdit::textEdited, note_, &PassingNote::Hide);
    return field;
}

void PositionField::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        field->setText(positionOf(static_cast<std::size_t>(index.row())));
}

void PositionField::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* field = qobject_cast<QLineEdit*>(editor))
        take(field, static_cast<std::size_t>(index.row()));
}

void PositionField::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem filled = option;
    QRect rect = textRoom(filled, index);
    // Room for the longest whole number of 32 bits, in a field of its own height, in the middle of
    // the tall row.
    const int frame = 2 * (StyleOf(filled)->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, editor) + 2);
    rect.setWidth(std::min(rect.width(), filled.fontMetrics.horizontalAdvance(QStringLiteral("0000000000")) + frame));
    const int height = std::min(rect.height(), editor->sizeHint().height());
    // Centred in the row: a room from 0 with height 40 has center y 19, so a 22-pixel field spans
    // 8 to 29.
    rect.setTop(rect.center().y() - height / 2);
    rect.setHeight(height);
    editor->setGeometry(rect);
}

bool PositionField::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is always consumed, so the base filter never commits or closes the field; it
            // closes only when the slot accepts the text.
            if (take(field, slot_))
                Q_EMIT closeEditor(field);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

bool PositionField::take(QLineEdit* field, std::size_t slot) const
{
    if (take_(slot, field->text().toStdString())) {
        note_->Hide();
        return true;
    }
    const QString stays = positionOf(slot);
    const PositionRange window = SlotWindow(slot, document_.Track().step);
    const QString note = uitexts::PositionAllowed(window.low, window.high, stays);
    field->setText(stays);
    field->selectAll();
    // The note is also set as the field's accessible description, for screen readers.
    field->setAccessibleDescription(note);
    note_->Show(note, field, field->rect());
    return false;
}

QString PositionField::positionOf(std::size_t slot) const
{
    const TrackState& track = document_.Track();
    // A slot past those in use shows empty text.
    return slot < SlotsInUse(track) ? FromUtf8(PositionText(track.slots[slot])) : QString();
}

}  // namespace tesslar

#include "moc_PositionField.cpp"
