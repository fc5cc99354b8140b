#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QTreeView;

// The directory dialog: a folder tree of one volume, opened down to the current folder.
class TFormSetDir : public QDialog {
    Q_OBJECT

public:
    explicit TFormSetDir(QWidget* parent = nullptr);

    // Kept between uses; on showing, the list moves to it.
    QString SelectedDir;

    // The folder shown opened, as the list reports it (native separators).
    QString CurrentFolder() const;
    // Throws CommandError when the folder cannot be entered.
    void OpenFolder(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void fillDrives();
    void showVolume(const QString& rootPath);
    void hideOtherVolumes();
    void updatePathLabel();

    void FormActivate();
    void DirectoryListBox1Open(const QModelIndex& index);
    void DriveComboBox1Change(int index);
    void Button1Click();

    QFileSystemModel* model_ = nullptr;
    QTreeView* directoryListBox1_ = nullptr;
    QComboBox* driveComboBox1_ = nullptr;
    QLabel* label2_ = nullptr;
    QString volumeRoot_;     // '/' separators, as the model has it
    QString currentFolder_;  // the same
    bool shownBefore_ = false;
};
