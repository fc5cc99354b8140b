#pragma once

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "StripGhosts.h"
#include "VersionRows.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

// The kept versions of the shown track's file, newest first, the game's original marked, and under
// them what the chosen one would change in the shown track; Restore gives it back to the editor.
class TFormVersions : public QDialog {
    Q_OBJECT

public:
    explicit TFormVersions(QWidget* parent = nullptr);

    // Shows the rows and the folder that holds them; the chosen copy's path when the user restores
    // one, nullopt otherwise.
    std::optional<std::string> Choose(const std::vector<VersionRow>& rows, const QString& folder);
    // Opens clear of this widget where the screen has room: the strip that draws the chosen
    // version's cops.
    void KeepClearOf(QWidget* widget) { clearOf_ = widget; }

Q_SIGNALS:
    // The chosen version's cops, to be drawn beside the shown track's; none when no row is chosen.
    void GhostsChanged(const std::vector<tesslar::GhostCop>& ghosts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRows(const std::vector<VersionRow>& rows);
    void showChosen();
    void CopyPathClick();

    QTreeWidget* list_ = nullptr;
    QLabel* empty_ = nullptr;
    QLabel* heading_ = nullptr;
    QListWidget* differences_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* restore_ = nullptr;
    std::vector<VersionRow> rows_;
    QWidget* clearOf_ = nullptr;
};
