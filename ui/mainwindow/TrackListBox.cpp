#include "TrackListBox.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace tesslar {

TrackListBox::TrackListBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would change the text behind the user's back.
    setCompleter(nullptr);
    // Not by the wheel: a notch while scrolling past would take the focus, then the track.
    setFocusPolicy(Qt::StrongFocus);
    // Qt picks the item matching the typed text when editing finishes (Enter, or leaving the
    // field) and reports it as activated. Neither is a choice from the list here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        Q_EMIT Changed(SelectedIndex());
    });
    // Raised for a choice from the drop-down, by arrow keys or by the wheel.
    connect(this, &QComboBox::activated, this, [this] {
        typed_ = false;
        Q_EMIT Changed(SelectedIndex());
    });
}

void TrackListBox::Show(int index)
{
    typed_ = false;
    setCurrentIndex(index);
    // An entry that is already current keeps whatever was typed over it.
    setEditText(index >= 0 ? itemText(index) : QString());
}

void TrackListBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

int TrackListBox::SelectedIndex() const
{
    return typed_ ? -1 : currentIndex();
}

}  // namespace tesslar
