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

Q_SIGNALS:
    void Changed(int selectedIndex);

private:
    bool typed_ = false;
};

}  // namespace tesslar
