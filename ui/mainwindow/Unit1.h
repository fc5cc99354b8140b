#pragma once

#include <QMainWindow>
#include <QString>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "CommandView.h"
#include "Connection.h"
#include "DocumentObserver.h"
#include "GameDirState.h"
#include "GameDirectory.h"
#include "KeptVersions.h"
#include "SettingsStore.h"
#include "TrackCommands.h"
#include "TrackDocument.h"
#include "TranslatedTexts.h"

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLabel;
class QWidget;
class TFormAbout;
class TFormVersions;
class TFormSetDir;

namespace tesslar {
class FileWatch;
class InformationPanel;
class SlotTree;
class StatusLine;
class TrackListBox;
class TrackStrip;
}  // namespace tesslar

// The main window: track list, slot tree, command buttons, information panel, track strip, status bar.
// Its views draw the document; it is what the commands ask and tell the user through, and it
// draws the caption, the Edit menu, the buttons' state and the track list itself. Its three
// dialogs are made when first opened and live as long as it does.
class TFormTesslar : public QMainWindow, public tesslar::CommandView, public tesslar::DocumentObserver {
    Q_OBJECT

public:
    // Reads the game directory from the settings (FormCreate), as the window's creation always has.
    // The document outlives the window. Copies of replaced cop files are kept below versionsFolder.
    TFormTesslar(tesslar::TrackDocument& document, tesslar::SettingsStore& settings,
                 const std::filesystem::path& versionsFolder, QWidget* parent = nullptr);
    ~TFormTesslar() override;

    // Made at its first use: the window shows without waiting for its folder model and volumes.
    TFormSetDir* FormSetDir();

    // CommandView
    const tesslar::CommandTexts& Texts() const override { return texts_; }
    bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) override;
    tesslar::SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    tesslar::OverwriteAnswer AskOverwrite(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseGameFolder(const std::optional<std::string>& start) override;
    void ShowPassingMessage(const std::string& text) override;

    // DocumentObserver
    void TrackChanged() override;
    void TrackKept() override;
    void EditStateChanged() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void createMenu();
    void createToolBar();
    void createSlotTree();
    void createCommandPanel();
    void createInformationPanel();
    void createTrackStrip();
    void createStatusBar();
    void setTabChain();
    void setMinimumPanelSize();
    void placeOnScreen();

    // at: in the tree's viewport.
    void treeView1DoubleClicked(QPoint at);
    // The keys of the slot tree and the track strip; true when the key was one of them.
    bool slotKeyPress(const QKeyEvent* event);
    // The commands act on the selection of the view that holds the focus: the strip keeps it,
    // else the tree takes it. False when neither has it.
    bool takeCommandFocus();
    void showDocumentTrack();
    // A kind button: the selection is taken at the click, before any guard, as it always was.
    void putIn(std::optional<tesslar::CopKind> kind);
    void nudge(tesslar::NudgeDirection direction);

    // Runs a handler's command inside the error guard.
    template <typename Command>
    void guarded(Command&& command);

    void FormCreate();
    void FormActivate();
    void ComboBox1Change(int selectedIndex);
    void TreeView1DblClick();
    // The selected slot's exact position, typed in the tree.
    void TreeView1EditPosition();
    bool TreeView1PositionTyped(std::size_t slot, const std::string& typed);
    void TrackStrip1DragStarted();
    void TrackStrip1Dragged(tesslar::NudgeDirection direction);
    void TrackStrip1DragEnded();
    void SpeedButton4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton7Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void Save1Click();
    void SaveCopyAs1Click();
    void LoadFromFile1Click();
    void Versions1Click();
    void Reset1Click();
    void Exit1Click();
    void BitBtnSaveClick();
    void BitBtnResetClick();
    void BitBtnExitClick();
    void SetDir1Click();
    void Undo1Click();
    void Redo1Click();
    // The selected slots' cops travel through the clipboard as a layout's text.
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void About1Click();
    void Label2Click();
    // The watch fired, or the window came back: another program may have changed the file.
    void FileMayHaveChanged();

    tesslar::TrackDocument& document_;
    tesslar::TranslatedTexts texts_;
    tesslar::FolderVersionStore versions_;
    tesslar::GameDirState gameDirState_;
    tesslar::GameDirectory gameDir_;
    tesslar::TrackCommands commands_;

    QWidget* panel1_ = nullptr;
    tesslar::TrackListBox* comboBox1_ = nullptr;
    QLabel* label2_ = nullptr;
    QAction* label2Band_ = nullptr;  // a widget in a tool bar is shown and hidden through its action
    tesslar::SlotTree* treeView1_ = nullptr;
    tesslar::InformationPanel* memo1_ = nullptr;
    tesslar::StatusLine* statusBar1_ = nullptr;
    tesslar::FileWatch* fileWatch_ = nullptr;
    tesslar::TrackStrip* trackStrip1_ = nullptr;
    QWidget* stripArea_ = nullptr;  // the strip and the line of figures under it
    QAction* save1_ = nullptr;
    QAction* saveCopyAs1_ = nullptr;
    QAction* loadFromFile1_ = nullptr;
    QAction* versions1_ = nullptr;
    QAction* undo1_ = nullptr;
    QAction* redo1_ = nullptr;
    QAction* cut1_ = nullptr;
    QAction* copy1_ = nullptr;
    QAction* paste1_ = nullptr;
    // The controls that change the track, with their tooltips while they can.
    std::vector<std::pair<QAbstractButton*, QString>> editButtons_;
    std::vector<QAbstractButton*> slotButtons_;  // "0" to "6", "+" and "-"
    // The dialogs are made when first opened, not before the window shows.
    template <typename Dialog>
    Dialog* madeOnFirstUse(Dialog*& dialog)
    {
        if (!dialog)
            dialog = new Dialog(this);
        return dialog;
    }
    TFormSetDir* formSetDir_ = nullptr;
    TFormAbout* formAbout_ = nullptr;
    TFormVersions* formVersions_ = nullptr;
    QString lastFolder_;  // where Load From File opens
    QString copyFolder_;  // where the last copy went, for this run only
    // A drag's nudges are one step of Undo: the run is held until the drag is let go.
    std::optional<tesslar::TrackDocument::Run> dragRun_;
    tesslar::Connection observing_;
};
