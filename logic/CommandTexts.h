#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tesslar {

// The texts the commands show, in the user's language: the window gives them (CommandView::Texts).
class CommandTexts {
public:
    virtual ~CommandTexts() = default;

    virtual std::string MessageCaption() const = 0;
    virtual std::string GameDirNotSet() const = 0;
    virtual std::string GameDirWrong() const = 0;
    virtual std::string FileCannotOpen() const = 0;
    virtual std::string TrackFileMissing(std::string_view path, std::string_view name) const = 0;
    virtual std::string RecordsDropped(std::int32_t records) const = 0;
    virtual std::string SaveChangesTo(std::string_view trackName) const = 0;

    // What a step of the history did, for the Edit menu: "nudge at 700".
    virtual std::string PutInStep(std::string_view position) const = 0;
    virtual std::string TakeOutStep(std::string_view position) const = 0;
    virtual std::string CycleStep(std::string_view position) const = 0;
    virtual std::string NudgeStep(std::string_view position) const = 0;
    virtual std::string ResetStep() const = 0;
};

}  // namespace tesslar
