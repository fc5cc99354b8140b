#include "TrackListBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace tesslar {

TrackListBox::TrackListBox(QWidget* parent) : QComboBox(parent), completer_(new QCompleter(this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The combo box's own inline completion would choose behind the user's back.
    setCompleter(nullptr);
    // Not by the wheel: a notch while scrolling past would take the focus, then the track.
    setFocusPolicy(Qt::StrongFocus);
    // Qt picks the item matching the typed text when editing finishes (Enter, or leaving the
    // field) and reports it as activated. The list decides that itself here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    completer_->setModel(model());
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setWidget(lineEdit());
    // Ahead of the completer's own filter, which would only close the list.
    completer_->popup()->installEventFilter(this);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { choose(findText(index.data().toString())); });

    connect(lineEdit(), &QLineEdit::textEdited, this, &TrackListBox::typed);
    connect(lineEdit(), &QLineEdit::returnPressed, this, &TrackListBox::enter);
    // Raised for a choice from the drop-down, by arrow keys or by the wheel.
    connect(this, &QComboBox::activated, this, [this] {
        typed_ = false;
        Q_EMIT Changed(SelectedIndex());
    });
}

void TrackListBox::Show(int index)
{
    typed_ = false;
    completer_->popup()->hide();
    setCurrentIndex(index);
    // An entry that is already current keeps whatever was typed over it.
    setEditText(index >= 0 ? itemText(index) : QString());
}

int TrackListBox::SelectedIndex() const
{
    return typed_ ? -1 : currentIndex();
}

void TrackListBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void TrackListBox::keyPressEvent(QKeyEvent* event)
{
    if (typed_ && event->key() == Qt::Key_Escape) {
        abandon();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool TrackListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == completer_->popup() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && typed_) {
        abandon();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TrackListBox::focusOutEvent(QFocusEvent* event)
{
    // The completion list takes the focus for a moment; only leaving for elsewhere abandons.
    if (typed_ && event->reason() != Qt::PopupFocusReason)
        abandon();
    QComboBox::focusOutEvent(event);
}

void TrackListBox::typed(const QString& text)
{
    typed_ = true;
    // Completed as typed on; a deletion keeps what is left, or it could never be shortened.
    const bool typedOn = text.size() > typedText_.size() && text.startsWith(typedText_, Qt::CaseInsensitive);
    typedText_ = text;
    const int match = firstMatch(text);
    if (match >= 0 && typedOn) {
        const QString label = itemText(match);
        lineEdit()->setText(label);
        lineEdit()->setSelection(static_cast<int>(text.size()), static_cast<int>(label.size() - text.size()));
    }
    if (text.isEmpty()) {
        completer_->popup()->hide();
        return;
    }
    completer_->setCompletionPrefix(text);
    completer_->complete();
}

void TrackListBox::enter()
{
    // A completion picked in the list is chosen by the list itself.
    if (!typed_ || (completer_->popup()->isVisible() && completer_->popup()->currentIndex().isValid()))
        return;
    const int match = firstMatch(lineEdit()->text());
    if (match >= 0)
        choose(match);
    else
        abandon();
}

void TrackListBox::choose(int index)
{
    if (index < 0) {
        abandon();
        return;
    }
    completer_->popup()->hide();
    typedText_.clear();
    Show(index);
    Q_EMIT Changed(index);
}

void TrackListBox::abandon()
{
    typed_ = false;
    typedText_.clear();
    completer_->popup()->hide();
    Q_EMIT Abandoned();
}

int TrackListBox::firstMatch(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

}  // namespace tesslar

#include "moc_TrackListBox.cpp"
