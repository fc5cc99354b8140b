#pragma once

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// One kept copy of a cop file as the Versions dialog lists it.
struct VersionRow {
    QString when;  // date and time, in the user's way of writing them
    int cops = 0;
    bool original = false;
    std::string path;  // the copy, UTF-8
};

// The kept versions of the shown track's file, newest first, the game's original marked; Restore
// gives the chosen one back to the editor.
class TFormVersions : public QDialog {
    Q_OBJECT

public:
    explicit TFormVersions(QWidget* parent = nullptr);

    // Shows the rows and the folder that holds them; the chosen copy's path when the user restores
    // one, nullopt otherwise.
    std::optional<std::string> Choose(const std::vector<VersionRow>& rows, const QString& folder);

private:
    void showRows(const std::vector<VersionRow>& rows);
    void CopyPathClick();

    QTreeWidget* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::vector<VersionRow> rows_;
};
