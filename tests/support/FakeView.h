#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "CommandView.h"
#include "GivenTexts.h"
#include "SettingsStore.h"

namespace tesslar::test {

// A CommandView answering questions and dialogs from scripts. Every call is logged, so a test
// can say "nothing was asked or told".
class FakeView : public CommandView {
public:
    struct Answer {
        std::string text;
        std::optional<std::string> caption;
        bool yes;
    };

    // Scripts: a question or dialog that comes without one fails the test.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> dialogs;  // nullopt: Cancel; a text: OK with that folder
    std::deque<SaveAnswer> saveAnswers;              // for "Save changes to ...?"
    std::deque<OverwriteAnswer> overwriteAnswers;    // for "... was changed by another program ..."

    std::vector<std::string> log;
    std::vector<std::string> messages;       // "caption|text"
    std::vector<std::string> details;        // of each message: where and why
    std::vector<std::string> dialogPresets;  // the folder each dialog opened on
    std::string dialogFolder;                // where the dialog was last left
    std::vector<std::string> passing;        // messages shown beside the status text

    void ExpectScriptsUsed() const;

    const CommandTexts& Texts() const override { return texts_; }
    bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) override;
    SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    OverwriteAnswer AskOverwrite(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ChooseGameFolder(const std::optional<std::string>& start) override;
    void ShowPassingMessage(const std::string& text) override;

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
