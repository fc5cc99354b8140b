#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "LayoutText.h"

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
    virtual std::string SaveChangesTo(std::string_view trackName) const = 0;

    // What a chosen file holds that a save would not write back: an opening line, a line a point,
    // a closing line.
    virtual std::string DamageIntro(std::string_view fileName) const = 0;
    virtual std::string RecordsDropped(std::int32_t records) const = 0;
    virtual std::string StrayBytes(std::int64_t bytes) const = 0;
    virtual std::string HeaderDiffers(std::int32_t header, std::int32_t records) const = 0;
    virtual std::string DamageOutro() const = 0;

    // Another program changed the file after it was read.
    virtual std::string ChangedOnDisk(std::string_view fileName) const = 0;
    virtual std::string ReadAgain(std::string_view fileName) const = 0;
    // A copy of the bytes a save replaces cannot be kept; reason: the system's.
    virtual std::string VersionNotKept(std::string_view reason) const = 0;
    virtual std::string Saved(std::string_view fileName, std::int32_t cops) const = 0;

    // What a step of the history did, for the Edit menu: "nudge at 700".
    virtual std::string PutInStep(std::string_view position) const = 0;
    virtual std::string TakeOutStep(std::string_view position) const = 0;
    virtual std::string CycleStep(std::string_view position) const = 0;
    virtual std::string NudgeStep(std::string_view position) const = 0;
    virtual std::string TypedPositionStep(std::string_view position) const = 0;
    // The same on several slots at once: "nudge at 5 slots".
    virtual std::string PutInSlotsStep(int slots) const = 0;
    virtual std::string TakeOutSlotsStep(int slots) const = 0;
    virtual std::string CycleSlotsStep(int slots) const = 0;
    virtual std::string NudgeSlotsStep(int slots) const = 0;
    virtual std::string ResetStep() const = 0;
    // fileName: the file read again after another program changed it.
    virtual std::string ReloadStep(std::string_view fileName) const = 0;
    virtual std::string RestoreStep() const = 0;
    virtual std::string LoadFromFileStep() const = 0;
    virtual std::string CutStep(std::int32_t cops) const = 0;
    virtual std::string PasteStep(std::int32_t cops) const = 0;

    // A paste that changes nothing: the clipboard holds no cop, a line that is none (line counted
    // from 1, the word at fault), or a cop that would land outside the track's slots (from: the
    // position of the slot the paste starts at; position: the cop as written).
    virtual std::string PasteNoCops() const = 0;
    virtual std::string PasteWrongLine(std::size_t line, LayoutFault fault, std::string_view word) const = 0;
    virtual std::string PasteDoesNotFit(std::string_view trackName, std::string_view from,
                                        std::string_view position) const = 0;

    // Another program changed the file between Save's check and its replace: the save stands,
    // and what it replaced is kept, or where it cannot be (reason), left at path.
    virtual std::string ChangedJustBeforeSave(std::string_view fileName) const = 0;
    virtual std::string ChangedJustBeforeSaveNotKept(std::string_view fileName, std::string_view reason,
                                                     std::string_view path) const = 0;

    // The damage report's closing line when the shown track's file cannot be written.
    virtual std::string DamageOutroWriteProtected() const = 0;
};

}  // namespace tesslar
