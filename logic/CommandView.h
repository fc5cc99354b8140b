#pragma once

#include <optional>
#include <string>

#include "CommandTexts.h"

namespace tesslar {

// The answers to "Save changes to ...?".
enum class SaveAnswer { Save, Discard, Cancel };

// The answers to "... was changed by another program after it was read.".
enum class OverwriteAnswer { Overwrite, Reload, Cancel };

// What the commands ask or tell the user. Texts are UTF-8. The track itself reaches the windows
// through the document they observe, never through here.
class CommandView {
public:
    virtual ~CommandView() = default;

    // The commands' texts in the user's language.
    virtual const CommandTexts& Texts() const = 0;

    // A caption of nullopt shows the system's default caption.
    virtual bool AskYesNo(const std::string& text, const std::optional<std::string>& caption) = 0;
    // details, when not empty, say where and why, under the text.
    virtual void ShowMessage(const std::string& text, const std::string& caption, const std::string& details) = 0;
    virtual SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) = 0;
    virtual OverwriteAnswer AskOverwrite(const std::string& text, const std::string& caption) = 0;

    // The directory dialog, shown modally, opened on start or, for nullopt, where it was last
    // left; the folder it was closed with by OK, nullopt for Cancel.
    virtual std::optional<std::string> ChooseGameFolder(const std::optional<std::string>& start) = 0;

    // A message beside the game folder in the status bar for a few seconds: saved, read again.
    virtual void ShowPassingMessage(const std::string& text) = 0;
};

}  // namespace tesslar
