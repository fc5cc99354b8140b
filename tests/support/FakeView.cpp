#include "FakeView.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace tesslar::test {

void FakeView::ExpectScriptsUsed() const
{
    // gtest builds the streamed text only when the check fails, so front() is read only when
    // answers has an entry.
    EXPECT_TRUE(answers.empty()) << answers.size()
                                 << " scripted answer(s) never asked for, first: " << answers.front().text;
    EXPECT_TRUE(dialogs.empty()) << dialogs.size() << " scripted dialog(s) never shown";
    EXPECT_TRUE(saveAnswers.empty()) << saveAnswers.size() << " scripted save question(s) never asked";
    EXPECT_TRUE(overwriteAnswers.empty()) << overwriteAnswers.size() << " scripted overwrite question(s) never asked";
}

bool FakeView::AskYesNo(const std::string& text, const std::optional<std::string>& caption)
{
    // The entry is logged before the script is checked, so an unscripted question still shows in
    // log.
    log.push_back("Ask:" + text);
    if (answers.empty()) {
        ADD_FAILURE() << "unscripted question: " << text;
        return false;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    // Both the wording and the caption must match the script; a nullopt caption matches only a
    // question asked without one.
    EXPECT_EQ(text, answer.text);
    EXPECT_EQ(caption, answer.caption);
    return answer.yes;
}

void FakeView::ShowMessage(const std::string& text, const std::string& caption, const std::string& detail)
{
    log.push_back("Message:" + text);
    // Stored as "caption|text", the form tests compare against, e.g. "Message|File cannot open!".
    messages.push_back(caption + "|" + text);
    details.push_back(detail);
}

SaveAnswer FakeView::AskSaveChanges(const std::string& text, const std::string& caption)
{
    // This exact string is the one the tests count to tell how many times the save question was
    // asked.
    log.push_back("AskSave:" + caption + "|" + text);
    if (saveAnswers.empty()) {
        ADD_FAILURE() << "unscripted save question: " << text;
        // With no script, the answer is Cancel, the choice that keeps the shown work.
        return SaveAnswer::Cancel;
    }
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

OverwriteAnswer FakeView::AskOverwrite(const std::string& text, const std::string& caption)
{
    log.push_back("AskOverwrite:" + caption + "|" + text);
    if (overwriteAnswers.empty()) {
        ADD_FAILURE() << "unscripted overwrite question: " << text;
        // With no script, the answer is Cancel, the same fallback the save question uses.
        return OverwriteAnswer::Cancel;
    }
    const OverwriteAnswer answer = overwriteAnswers.front();
    overwriteAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakeView::ChooseGameFolder(const std::optional<std::string>& start)
{
    // As the dialog does: it keeps the folder it was left in, unless told where to open.
    if (start)
        dialogFolder = *start;
    log.push_back("Dialog:" + dialogFolder);
    // Records the folder the dialog opened in each time; WrongFolderTest counts these entries to
    // see whether the dialog came up.
    dialogPresets.push_back(dialogFolder);
    if (dialogs.empty()) {
        ADD_FAILURE() << "unscripted directory dialog";
        return std::nullopt;
    }
    const std::optional<std::string> choice = dialogs.front();
    dialogs.pop_front();
    // A chosen folder is where the next dialog opens; a cancel (nullopt) leaves the folder
    // unchanged.
    if (choice)
        dialogFolder = *choice;
    return choice;
}

void FakeView::ShowPassingMessage(const std::string& text)
{
    log.push_back("Passing:" + text);
    passing.push_back(text);
}

void MemorySettings::WriteDirName(const std::string& dir)
{
    // Throws before counting, so writes and dirName change only on a write that succeeds.
    if (failWrites)
        throw std::runtime_error("Unable to write to tesslar.ini");
    ++writes;
    dirName = dir;
}

}  // namespace tesslar::test
