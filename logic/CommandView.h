#pragma once

#include <optional>
#include <string>

#include "CommandTexts.h"
#include "SlotContent.h"

namespace tesslar {

// A node of the slot tree: the root, a child by its 0-based index, or none.
struct TreeNode {
    enum class Kind { None, Root, Child };
    Kind kind = Kind::None;
    int index = -1;  // meaningful for Child only

    static TreeNode None() { return {}; }
    static TreeNode Root() { return {Kind::Root, -1}; }
    static TreeNode Child(int i) { return {Kind::Child, i}; }
    bool isChild() const { return kind == Kind::Child; }
    friend bool operator==(const TreeNode&, const TreeNode&) = default;
};

// The answers to "Save changes to ...?".
enum class SaveAnswer { Save, Discard, Cancel };

// What the window shows of the editing beyond the tree: its caption and the Edit menu.
struct EditState {
    std::string trackName;            // empty while no track is shown
    bool readOnly = false;            // the shown track cannot be changed or saved
    bool modified = false;            // there are unsaved changes
    std::optional<std::string> undo;  // what Undo would take back, nullopt when nothing
    std::optional<std::string> redo;
    friend bool operator==(const EditState&, const EditState&) = default;
};

// What the commands need of the windows. Texts are UTF-8.
class CommandView {
public:
    virtual ~CommandView() = default;

    // The commands' texts in the user's language.
    virtual const CommandTexts& Texts() const = 0;

    // A caption of nullopt shows the system's default caption.
    virtual bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) = 0;
    // details, when not empty, say where and why (shown on demand).
    virtual void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) = 0;
    virtual SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) = 0;

    // The directory dialog, shown modally; true when closed with OK.
    virtual std::string DirDialogSelectedDir() const = 0;
    virtual void SetDirDialogSelectedDir(const std::string& dir) = 0;
    virtual bool ExecDirDialog() = 0;

    virtual void SetStatusText(const std::string& text) = 0;

    // The root shows the track's picture; a child, the picture of what stands in its slot.
    virtual void TreeClear() = 0;
    virtual void TreeAddRoot(const std::string& text) = 0;
    virtual void TreeAddChild(const std::string& text) = 0;
    virtual void TreeExpandRoot() = 0;
    virtual bool TreeIsEmpty() const = 0;
    virtual TreeNode TreeSelected() const = 0;
    virtual void TreeShowSlot(int child, const std::string& text, SlotContent content) = 0;
    virtual void TreeSelectChild(int child) = 0;
    virtual void TreeSetFocus() = 0;
    virtual bool TreeHasFocus() const = 0;
    virtual void TreeRepaint() = 0;

    virtual void InfoClear() = 0;
    virtual void InfoAppendLine(const std::string& line) = 0;

    virtual int TrackListSelectedIndex() const = 0;  // -1 when none
    virtual std::string TrackListText() const = 0;
    // Selects the entry and shows its text; -1 selects none and empties the text.
    virtual void TrackListShow(int index) = 0;

    virtual void ShowEditState(const EditState& state) = 0;
};

}  // namespace tesslar
