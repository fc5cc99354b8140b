/*
 * Declares the Qt-translated implementation of the CommandTexts interface, with one override for
 * each message and undo-step text that the interface asks for. The class holds no fields, so every
 * method is const and its result depends only on its arguments and on the translation loaded when
 * it is called. Messages are looked up in the "CommandTexts" context; the undo-step names stay
 * English. Each method returns its text as a UTF-8 std::string.
 */
#pragma once

#include "CommandTexts.h"

namespace tesslar {

// The commands' texts in the language the program was started in (Qt's translation system).
class TranslatedTexts final : public CommandTexts {
public:
    std::string MessageCaption() const override;
    std::string GameDirNotSet() const override;
    std::string GameDirWrong() const override;
    std::string FileCannotOpen() const override;
    std::string TrackFileMissing(std::string_view path, std::string_view name) const override;
    // The count picks the plural form of the message.
    std::string RecordsDropped(std::int32_t records) const override;
    std::string SaveChangesTo(std::string_view trackName) const override;
    std::string DamageIntro(std::string_view fileName) const override;
    // Counts above INT_MAX are shown as INT_MAX.
    std::string StrayBytes(std::int64_t bytes) const override;
    std::string HeaderDiffers(std::int32_t header, std::int32_t records) const override;
    std::string DamageOutro() const override;
    std::string ChangedOnDisk(std::string_view fileName) const override;
    std::string ReadAgain(std::string_view fileName) const override;
    std::string VersionNotKept(std::string_view reason) const override;
    std::string Saved(std::string_view fileName, std::int32_t cops) const override;
    std::string PutInStep(std::string_view position) const override;
    std::string TakeOutStep(std::string_view position) const override;
    std::string CycleStep(std::string_view position) const override;
    std::string NudgeStep(std::string_view position) const override;
    std::string TypedPositionStep(std::string_view position) const override;
    // The slot count is written in English with the plural noun only.
    std::string PutInSlotsStep(int slots) const override;
    std::string TakeOutSlotsStep(int slots) const override;
    std::string CycleSlotsStep(int slots) const override;
    std::string NudgeSlotsStep(int slots) const override;
    std::string ResetStep() const override;
    std::string ReloadStep(std::string_view fileName) const override;
    std::string RestoreStep() const override;
    std::string LoadFromFileStep() const override;
    std::string CutStep(std::int32_t cops) const override;
    std::string PasteStep(std::int32_t cops) const override;
    std::string PasteNoCops() const override;
    // word fills the second marker for every fault except NotPositionAndKind, which ignores it.
    std::string PasteWrongLine(std::size_t line, LayoutFault fault, std::string_view word) const override;
    std::string PasteDoesNotFit(std::string_view trackName, std::string_view from,
                                std::string_view position) const override;
    std::string ChangedJustBeforeSave(std::string_view fileName) const override;
    // All three values are filled in one pass.
    std::string ChangedJustBeforeSaveNotKept(std::string_view fileName, std::string_view reason,
                                             std::string_view path) const override;
    std::string DamageOutroWriteProtected() const override;
};

}  // namespace tesslar
