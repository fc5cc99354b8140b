#include "TrackListBox.h"

#include <QLineEdit>

namespace tesslar {

TrackListBox::TrackListBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would change the text behind the user's back.
    setCompleter(nullptr);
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

int TrackListBox::SelectedIndex() const
{
    return typed_ ? -1 : currentIndex();
}

}  // namespace tesslar
