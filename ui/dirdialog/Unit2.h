#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class FolderList;
class QAbstractFileIconProvider;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;

// The directory dialog: a folder tree of one volume, opened down to the current folder, with
// a path field, the volumes and the places where games live, and whether the opened folder
// holds the game's cops folder.
class TFormSetDir : public QDialog {
    Q_OBJECT

public:
    explicit TFormSetDir(QWidget* parent = nullptr);
    ~TFormSetDir() override;

    // Kept between uses; on showing, the list moves to it, or to the nearest folder above it
    // that can be entered.
    QString SelectedDir;

    // The folder shown opened, as the list reports it (native separators).
    QString CurrentFolder() const;
    // Throws CommandError when the folder cannot be entered; the list then stays where it was.
    void OpenFolder(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createFolderList();
    void fillDrives();
    void keepOpenedFolderInSight();
    void showVolume(const QString& rootPath);
    void hideOtherVolumes();
    void showOpenedFolder();
    void showPlaceOfOpenedFolder();
    void showWhatSetTakes();
    QString highlightedFolder() const;  // empty when the user highlighted none
    void elidePathLabel();

    void FormActivate();
    void DirectoryListBox1Open(const QModelIndex& index);
    void DriveComboBox1Change(int index);
    void PathEditReturn();
    void Button1Click();

    std::unique_ptr<QAbstractFileIconProvider> folderIcons_;
    QFileSystemModel* model_ = nullptr;
    QLineEdit* pathEdit_ = nullptr;
    FolderList* directoryListBox1_ = nullptr;
    QComboBox* driveComboBox1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* copsHint_ = nullptr;
    QString volumeRoot_;     // '/' separators, as the model has it
    QString currentFolder_;  // the same
};
