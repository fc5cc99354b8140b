#include "FakeView.h"

#include <gtest/gtest.h>

#include "Messages.h"
#include "TrackCatalogue.h"

namespace tesslar::test {

void FakeView::SelectChildShowing(const std::string& text)
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].text == text) {
            selection = TreeNode::Child(static_cast<int>(i));
            return;
        }
    }
    ADD_FAILURE() << "no child shows " << text;
}

std::vector<std::string> FakeView::ChildTexts() const
{
    std::vector<std::string> texts;
    for (const Node& child : children)
        texts.push_back(child.text);
    return texts;
}

int FakeView::ChildKind(std::size_t child) const
{
    const std::optional<SlotContent>& content = children.at(child).content;
    if (!content)
        return NotShown;
    if (const std::optional<CopKind> kind = content->Kind())
        return static_cast<int>(KindIndex(*kind));
    return content->IsUnknown() ? UnknownCop : NoCop;
}

std::vector<int> FakeView::ChildKinds() const
{
    std::vector<int> kinds;
    for (std::size_t i = 0; i < children.size(); ++i)
        kinds.push_back(ChildKind(i));
    return kinds;
}

void FakeView::ExpectScriptsUsed() const
{
    EXPECT_TRUE(answers.empty()) << answers.size()
                                 << " scripted answer(s) never asked for, first: " << answers.front().text;
    EXPECT_TRUE(dialogs.empty()) << dialogs.size() << " scripted dialog(s) never shown";
    EXPECT_TRUE(saveAnswers.empty()) << saveAnswers.size() << " scripted save question(s) never asked";
}

bool FakeView::AskYesNo(const std::string& text, const std::optional<std::string>& caption)
{
    log.push_back("Ask:" + text);
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << text;
        return false;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    EXPECT_EQ(text, answer.text);
    EXPECT_EQ(caption, answer.caption);
    return answer.yes;
}

void FakeView::ShowMessage(const std::string& text, const std::string& caption, const std::string& detail)
{
    log.push_back("Message:" + text);
    messages.push_back(caption + "|" + text);
    details.push_back(detail);
}

SaveAnswer FakeView::AskSaveChanges(const std::string& text, const std::string& caption)
{
    log.push_back("AskSave:" + caption + "|" + text);
    if (saveAnswers.empty()) {
        ADD_FAILURE() << "unscripted save question: " << text;
        return SaveAnswer::Cancel;
    }
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

void FakeView::SetDirDialogSelectedDir(const std::string& dir)
{
    log.push_back("DialogPreset:" + dir);
    selectedDir = dir;
}

bool FakeView::ExecDirDialog()
{
    log.push_back("Dialog");
    dialogPresets.push_back(selectedDir);
    if (dialogs.empty()) {
        ADD_FAILURE() << "unscripted directory dialog";
        return false;
    }
    const std::optional<std::string> choice = dialogs.front();
    dialogs.pop_front();
    if (!choice)
        return false;
    selectedDir = *choice;
    return true;
}

void FakeView::SetStatusText(const std::string& text)
{
    log.push_back("Status:" + text);
    status = text;
}

void FakeView::TreeClear()
{
    log.push_back("TreeClear");
    hasRoot = false;
    expanded = false;
    root = {};
    children.clear();
    selection = TreeNode::None();
}

void FakeView::TreeAddRoot(const std::string& text)
{
    log.push_back("AddRoot:" + text);
    EXPECT_FALSE(hasRoot) << "a second root";
    hasRoot = true;
    root = {text, std::nullopt};
}

void FakeView::TreeAddChild(const std::string& text)
{
    log.push_back("AddChild:" + text);
    EXPECT_TRUE(hasRoot) << "a child without a root";
    children.push_back({text, std::nullopt});
}

void FakeView::TreeExpandRoot()
{
    log.push_back("Expand");
    expanded = true;
}

void FakeView::TreeShowSlot(int child, const std::string& text, SlotContent content)
{
    log.push_back("ShowSlot:" + std::to_string(child) + "=" + text);
    if (child < 0 || static_cast<std::size_t>(child) >= children.size()) {
        ADD_FAILURE() << "the commands showed a slot the tree does not have: " << child;
        return;
    }
    children[static_cast<std::size_t>(child)] = {text, content};
}

void FakeView::TreeSelectChild(int child)
{
    log.push_back("Select:" + std::to_string(child));
    selection = TreeNode::Child(child);
}

void FakeView::TrackListShow(int index)
{
    log.push_back("ListShow:" + std::to_string(index));
    const TrackEntry* entry = LookupTrack(index);
    listIndex = entry ? index : -1;
    listText = entry ? std::string(entry->label) : std::string();
}

void FakeView::TreeSetFocus()
{
    log.push_back("SetFocus");
    focus = !refuseFocus;
    if (focus && selectOnFocus)
        selection = *selectOnFocus;
}

void FakeView::InfoClear()
{
    log.push_back("InfoClear");
    info.clear();
}

void FakeView::InfoAppendLine(const std::string& line)
{
    log.push_back("Info:" + line);
    info.push_back(line);
}

void MemorySettings::WriteDirName(const std::string& dir)
{
    if (failWrites)
        throw CommandError("Unable to write to tesslar.ini");
    ++writes;
    dirName = dir;
}

}  // namespace tesslar::test
