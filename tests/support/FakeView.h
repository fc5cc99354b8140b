#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "CommandView.h"
#include "GivenTexts.h"
#include "SettingsStore.h"
#include "SlotContent.h"

namespace tesslar::test {

inline constexpr int NoCop = 6;
inline constexpr int UnknownCop = 7;
inline constexpr int NotShown = -1;

// A CommandView with a real little tree, answering questions and dialogs from scripts.
// Every call that changes something is logged, so a test can say "nothing happened".
class FakeView : public CommandView {
public:
    struct Node {
        std::string text;
        std::optional<SlotContent> content;  // nullopt until the commands say what stands there
    };
    struct Answer {
        std::string text;
        std::optional<std::string> caption;
        bool yes;
    };

    // Scripts: a question or dialog that comes without one fails the test.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> dialogs;  // nullopt: Cancel; a text: OK with that folder
    std::deque<SaveAnswer> saveAnswers;              // for "Save changes to ...?"

    std::vector<std::string> log;
    std::vector<std::string> messages;       // "caption|text"
    std::vector<std::string> details;        // of each message: where and why
    std::vector<std::string> dialogPresets;  // SelectedDir as each dialog opened
    std::string selectedDir;
    std::string status;

    bool hasRoot = false;
    bool expanded = false;
    Node root;
    std::vector<Node> children;
    TreeNode selection;
    bool focus = false;
    bool refuseFocus = false;
    std::optional<TreeNode> selectOnFocus;  // what the tree selects when it takes the focus

    std::vector<std::string> info;
    EditState edit;
    int listIndex = -1;
    std::string listText;

    void SelectChildShowing(const std::string& text);
    std::vector<std::string> ChildTexts() const;
    // What each child shows as the tests number kinds: the kind's row, NoCop or UnknownCop.
    std::vector<int> ChildKinds() const;
    int ChildKind(std::size_t child) const;
    void ExpectScriptsUsed() const;

    const CommandTexts& Texts() const override { return texts_; }
    bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) override;
    SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    std::string DirDialogSelectedDir() const override { return selectedDir; }
    void SetDirDialogSelectedDir(const std::string& dir) override;
    bool ExecDirDialog() override;
    void SetStatusText(const std::string& text) override;

    void TreeClear() override;
    void TreeAddRoot(const std::string& text) override;
    void TreeAddChild(const std::string& text) override;
    void TreeExpandRoot() override;
    bool TreeIsEmpty() const override { return !hasRoot; }
    TreeNode TreeSelected() const override { return selection; }
    void TreeShowSlot(int child, const std::string& text, SlotContent content) override;
    void TreeSelectChild(int child) override;
    void TreeSetFocus() override;
    bool TreeHasFocus() const override { return focus; }
    void TreeRepaint() override { log.push_back("Repaint"); }

    void InfoClear() override;
    void InfoAppendLine(const std::string& line) override;

    int TrackListSelectedIndex() const override { return listIndex; }
    std::string TrackListText() const override { return listText; }
    void TrackListShow(int index) override;
    void ShowEditState(const EditState& state) override { edit = state; }

private:
    GivenTexts texts_;
};

class MemorySettings : public SettingsStore {
public:
    std::string dirName;
    bool failWrites = false;
    int writes = 0;

    std::string ReadDirName() override { return dirName; }
    void WriteDirName(const std::string& dir) override;
};

}  // namespace tesslar::test
