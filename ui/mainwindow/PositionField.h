#pragma once

#include <QStyledItemDelegate>

#include <cstddef>
#include <functional>
#include <string>

class QLineEdit;

namespace tesslar {

class PassingNote;
class TrackDocument;

// The slot tree's field for typing a slot's exact position, opened over the position's text.
// Enter, or leaving the field, hands the text to the command; Escape leaves it. A text the slot
// refuses leaves the slot as it was, and a note under the field says what the slot takes.
class PositionField : public QStyledItemDelegate {
    Q_OBJECT

public:
    // True when the slot took the typed text as its position.
    using Take = std::function<bool(std::size_t slot, const std::string& typed)>;
    // The view owns the field.
    PositionField(const TrackDocument& document, Take take, QWidget* view);

    // Where a slot's row draws its position: the text, with its margins.
    QRect PositionRect(QStyleOptionViewItem option, const QModelIndex& index) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The document takes the text, not the tree's model: the tree draws what the document holds.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    // Enter takes the text, as leaving the field does, but keeps the field open when refused.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // False, with the note shown and the slot's position in the field again, when refused.
    bool take(QLineEdit* field, std::size_t slot) const;
    QString positionOf(std::size_t slot) const;
    // The row's room for its text, right of the picture; the option filled for the index.
    QRect textRoom(QStyleOptionViewItem& option, const QModelIndex& index) const;

    const TrackDocument& document_;
    Take take_;
    PassingNote* note_;
    mutable std::size_t slot_ = 0;  // the slot of the open field: one at a time
};

}  // namespace tesslar
