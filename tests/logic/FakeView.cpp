/*
 * Stands in for the editor's view in logic tests. Every call is appended to log with a short
 * prefix, so a test can check the order of calls, while the tree, info lines, status and messages
 * are kept as plain fields to inspect. Yes/no questions and directory dialogs are answered from
 * the answers and dialogs queues in order. A call with nothing scripted fails the test and answers
 * no or Cancel. Tree calls keep one root and its children, addressed through Find, which fails the
 * test for a node the tree does not have.
 */
#include "FakeView.h"

#include <utility>

#include <gtest/gtest.h>

namespace tesslar::test {

// Selects the first child whose text matches, so with duplicate texts the earliest wins; no match
// fails the test and leaves the selection as it was.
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

std::vector<int> FakeView::ChildPictures() const
{
    std::vector<int> pictures;
    for (const Node& child : children)
        pictures.push_back(child.picture);
    return pictures;
}

void FakeView::ExpectScriptsUsed() const
{
    // The streamed message calls front(), but gtest evaluates it only when the expectation fails,
    // that is only when the queue is not empty.
    EXPECT_TRUE(answers.empty()) << answers.size() << " scripted answer(s) never asked for, first: "
                                 << answers.front().text;
    EXPECT_TRUE(dialogs.empty()) << dialogs.size() << " scripted dialog(s) never shown";
}

bool FakeView::AskYesNo(const std::string& text, const std::optional<std::string>& caption)
{
    log.push_back("Ask:" + text);
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << text;
        return false;
    }
    // The answer is consumed before the checks, so a mismatch in text or caption still moves the
    // script on to the next answer.
    const Answer answer = answers.front();
    answers.pop_front();
    EXPECT_EQ(text, answer.text);
    EXPECT_EQ(caption, answer.caption);
    return answer.yes;
}

void FakeView::ShowMessage(const std::string& text, const std::string& caption)
{
    log.push_back("Message:" + text);
    messages.push_back(caption + "|" + text);
}

void FakeView::SetDirDialogSelectedDir(const std::string& dir)
{
    log.push_back("DialogPreset:" + dir);
    selectedDir = dir;
}

bool FakeView::ExecDirDialog()
{
    log.push_back("Dialog");
    // The preset is recorded before the script is consumed, so even an unscripted dialog shows
    // which folder it would have opened on.
    dialogPresets.push_back(selectedDir);
    if (dialogs.empty()) {
        ADD_FAILURE() << "unscripted directory dialog";
        return false;
    }
    const std::optional<std::string> choice = dialogs.front();
    dialogs.pop_front();
    // Cancel leaves selectedDir at its preset.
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
    // -1 marks a node with no picture yet; TreeImageIndex also answers -1 for a node Find rejects.
    root = {text, -1};
}

void FakeView::TreeAddChild(const std::string& text)
{
    log.push_back("AddChild:" + text);
    EXPECT_TRUE(hasRoot) << "a child without a root";
    children.push_back({text, -1});
}

void FakeView::TreeExpandRoot()
{
    log.push_back("Expand");
    expanded = true;
}

int FakeView::TreeImageIndex(TreeNode node) const
{
    const Node* found = Find(node);
    return found ? found->picture : -1;
}

void FakeView::TreeSetImageIndex(TreeNode node, int picture)
{
    log.push_back("SetPicture:" + std::to_string(node.index) + "=" + std::to_string(picture));
    if (Node* found = Find(node))
        found->picture = picture;
}

void FakeView::TreeSetText(TreeNode node, const std::string& text)
{
    log.push_back("SetText:" + std::to_string(node.index) + "=" + text);
    if (Node* found = Find(node))
        found->text = text;
}

void FakeView::TreeSetFocus()
{
    log.push_back("SetFocus");
    // With refuseFocus set, the call takes no focus and selectOnFocus is not applied either.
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

FakeView::Node* FakeView::Find(TreeNode node)
{
    // The const overload does the search; casting its result back only restores the constness this
    // non-const call already had.
    return const_cast<Node*>(std::as_const(*this).Find(node));
}

const FakeView::Node* FakeView::Find(TreeNode node) const
{
    if (hasRoot && node.kind == TreeNode::Kind::Root)
        return &root;
    if (node.isChild() && node.index >= 0 && static_cast<std::size_t>(node.index) < children.size())
        return &children[static_cast<std::size_t>(node.index)];
    ADD_FAILURE() << "the commands asked for a node the tree does not have: " << node.index;
    return nullptr;
}

void MemorySettings::WriteDirName(const std::string& dir)
{
    // Throws before counting or storing, so writes counts only successful writes and dirName keeps
    // its old value on failure.
    if (failWrites)
        throw CommandError("Unable to write to tesslar.ini");
    ++writes;
    dirName = dir;
}

}  // namespace tesslar::test
