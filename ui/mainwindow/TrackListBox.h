#pragma once

#include <QComboBox>

namespace tesslar {

// The track list. Qt's editable combo box keeps its index while the user types; this one
// reports -1 from the first typed character until an item is chosen again, and raises
// exactly one Changed per user action.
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

Q_SIGNALS:
    void Changed(int selectedIndex);

private:
    bool typed_ = false;
};

}  // namespace tesslar
