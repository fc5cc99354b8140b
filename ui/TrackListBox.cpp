#include "TrackListBox.h"

#include <QLineEdit>

namespace tesslar {

TrackListBox::TrackListBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would change the text behind the user's back.
    setCompleter(nullptr);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        Q_EMIT Changed(SelectedIndex());
    });
    // Raised for a choice by mouse, arrow keys, wheel or Enter on an item's text.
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
