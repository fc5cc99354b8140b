#pragma once

#include <QComboBox>

class QCompleter;

namespace tesslar {

// The track list. Typing chooses nothing: the text completes to the first label, in list order,
// that starts with what was typed (case-blind), a completion list shows every match, and Enter or
// a chosen completion chooses that track. Qt's editable combo box keeps its index while the user
// types; this one reports -1 from the first typed character until a track is chosen again. Each
// choice raises exactly one Changed.
class TrackListBox : public QComboBox {
    Q_OBJECT

public:
    explicit TrackListBox(QWidget* parent = nullptr);

    int SelectedIndex() const;
    // Selects the entry (none for -1) and shows its text, as if it had been chosen; raises nothing.
    void Show(int index);

protected:
    // The wheel turns through the tracks only once the list has the focus.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Escape in the completion list abandons what was typed at once, not only the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void Changed(int selectedIndex);
    // What was typed chose nothing (Escape, Enter without a match, the field left): the list is to
    // show the shown track again.
    void Abandoned();

private:
    void typed(const QString& text);
    void enter();
    void choose(int index);
    void abandon();
    // The first label, in list order, that starts with text, case-blind; -1 when none does.
    int firstMatch(const QString& text) const;

    QCompleter* completer_;
    bool typed_ = false;
    QString typedText_;  // what the user typed, without the completion
};

}  // namespace tesslar
