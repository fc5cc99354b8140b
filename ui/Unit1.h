#pragma once

#include <QMainWindow>
#include <QString>

#include <utility>
#include <vector>

#include "CommandView.h"
#include "GameDirectory.h"
#include "SettingsStore.h"
#include "TrackCommands.h"
#include "TrackState.h"
#include "TranslatedTexts.h"

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TFormAbout;
class TFormSetDir;

namespace tesslar {
class TrackListBox;
}

// The main window: track list, slot tree, command buttons, information panel, status bar.
// It is the view the commands work through; the two dialogs live as long as it does.
class TFormTesslar : public QMainWindow, public tesslar::CommandView {
    Q_OBJECT

public:
    // Reads the game directory from the settings (FormCreate), as the window's creation always has.
    TFormTesslar(tesslar::TrackState& state, tesslar::SettingsStore& settings, QWidget* parent = nullptr);
    ~TFormTesslar() override;

    const std::string& GameDir() const { return gameDir_.GameDir; }
    TFormSetDir* FormSetDir() const { return formSetDir_; }

    // CommandView
    const tesslar::CommandTexts& Texts() const override { return texts_; }
    bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) override;
    tesslar::SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    std::string DirDialogSelectedDir() const override;
    void SetDirDialogSelectedDir(const std::string& dir) override;
    bool ExecDirDialog() override;
    void SetStatusText(const std::string& text) override;
    void TreeClear() override;
    void TreeAddRoot(const std::string& text) override;
    void TreeAddChild(const std::string& text) override;
    void TreeExpandRoot() override;
    bool TreeIsEmpty() const override;
    tesslar::TreeNode TreeSelected() const override;
    void TreeShowSlot(int child, const std::string& text, tesslar::SlotContent content) override;
    void TreeSelectChild(int child) override;
    void TreeSetFocus() override;
    bool TreeHasFocus() const override;
    void TreeRepaint() override;
    void InfoClear() override;
    void InfoAppendLine(const std::string& line) override;
    int TrackListSelectedIndex() const override;
    std::string TrackListText() const override;
    void TrackListShow(int index) override;
    void ShowEditState(const tesslar::EditState& state) override;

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
    void createStatusBar();
    void setTabChain();
    void setMinimumPanelSize();
    void placeOnScreen();
    QSize informationPanelSize() const;

    static void setImage(QTreeWidgetItem* node, int image);
    // The slot tree's own keys; true when the key was one of them.
    bool treeKeyPress(const QKeyEvent* event);

    // Runs a handler's command inside the error guard.
    template <typename Command>
    void guarded(Command&& command);

    void FormCreate();
    void FormActivate();
    void ComboBox1Change(int selectedIndex);
    void TreeView1DblClick();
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
    void Reset1Click();
    void Exit1Click();
    void BitBtnSaveClick();
    void BitBtnResetClick();
    void BitBtnExitClick();
    void SetDir1Click();
    void Undo1Click();
    void Redo1Click();
    void About1Click();
    void Label2Click();

    tesslar::TranslatedTexts texts_;
    tesslar::GameDirectory gameDir_;
    tesslar::TrackCommands commands_;

    QWidget* panel1_ = nullptr;
    tesslar::TrackListBox* comboBox1_ = nullptr;
    QLabel* label2_ = nullptr;
    QAction* label2Band_ = nullptr;  // a widget in a tool bar is shown and hidden through its action
    QTreeWidget* treeView1_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QAction* save1_ = nullptr;
    QAction* undo1_ = nullptr;
    QAction* redo1_ = nullptr;
    // The controls that change the track, with their tooltips while they can.
    std::vector<std::pair<QAbstractButton*, QString>> editButtons_;
    TFormSetDir* formSetDir_ = nullptr;
    TFormAbout* formAbout_ = nullptr;
};
