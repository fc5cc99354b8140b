/*
 * Gives every command text as a fixed string, so tests can compare what FakeView asks or shows
 * word for word. Each method only formats its arguments into the sentence and reads no state.
 */
#include "GivenTexts.h"

namespace tesslar::test {

std::string GivenTexts::MessageCaption() const
{
    return "Message";
}

std::string GivenTexts::GameDirNotSet() const
{
    // The literal is compared byte for byte, so its letters and spacing must stay exactly as they
    // are.
    return "Путь к директории с игрой не задан! Указать сейчас?";
}

std::string GivenTexts::GameDirWrong() const
{
    return "Путь к директории с игрой задан не верно! Указать сейчас?";
}

std::string GivenTexts::FileCannotOpen() const
{
    return "File cannot open!";
}

std::string GivenTexts::TrackFileMissing(std::string_view path, std::string_view name) const
{
    // Two spaces before "не найден!" and a space at each end of the second line's text.
    std::string text = "Файл: '";
    text += path;
    text += "' -  не найден!\n Создать новый файл настроек для трассы ";
    text += name;
    return text;
}

std::string GivenTexts::RecordsDropped(std::int32_t records) const
{
    // The count is printed in decimal with no plural form: 1 gives "1 cop record(s) in this file
    // cannot be shown and will be dropped by Save."
    return std::to_string(records) + " cop record(s) in this file cannot be shown and will be dropped by Save.";
}

std::string GivenTexts::SaveChangesTo(std::string_view trackName) const
{
    return "Save changes to " + std::string(trackName) + "?";
}

std::string GivenTexts::DamageIntro(std::string_view fileName) const
{
    return std::string(fileName) + " holds what a save will not write back as it is:";
}

std::string GivenTexts::StrayBytes(std::int64_t bytes) const
{
    // A count of 7 gives "7 byte(s) that make no whole record."
    return std::to_string(bytes) + " byte(s) that make no whole record.";
}

std::string GivenTexts::HeaderDiffers(std::int32_t header, std::int32_t records) const
{
    // HeaderDiffers(5, 2) gives "Its header counts 5 record(s); it holds 2."
    return "Its header counts " + std::to_string(header) + " record(s); it holds " + std::to_string(records) + ".";
}

std::string GivenTexts::DamageOutro() const
{
    return "Save will rewrite the file; the bytes it replaces are kept as a version (File › Versions…).";
}

std::string GivenTexts::ChangedOnDisk(std::string_view fileName) const
{
    return std::string(fileName) + " was changed by another program after it was read.";
}

std::string GivenTexts::ReadAgain(std::string_view fileName) const
{
    return std::string(fileName) + " was changed on disk and read again.";
}

std::string GivenTexts::VersionNotKept(std::string_view reason) const
{
    return "A copy of the file that Save replaces cannot be kept (" + std::string(reason) + "). Save without it?";
}

std::string GivenTexts::Saved(std::string_view fileName, std::int32_t cops) const
{
    return "Saved " + std::string(fileName) + ": " + std::to_string(cops) + " cop(s)";
}

std::string GivenTexts::PutInStep(std::string_view position) const
{
    // The position arrives already formatted by the caller. This step text and the four after it
    // only put a fixed prefix before it.
    return "cop at " + std::string(position);
}

std::string GivenTexts::TakeOutStep(std::string_view position) const
{
    return "removal at " + std::string(position);
}

std::string GivenTexts::CycleStep(std::string_view position) const
{
    return "cycle at " + std::string(position);
}

std::string GivenTexts::NudgeStep(std::string_view position) const
{
    return "nudge at " + std::string(position);
}

std::string GivenTexts::TypedPositionStep(std::string_view position) const
{
    return "typed position at " + std::string(position);
}

std::string GivenTexts::PutInSlotsStep(int slots) const
{
    // The slot steps take a count rather than a position: PutInSlotsStep(3) gives "cops at 3
    // slots".
    return "cops at " + std::to_string(slots) + " slots";
}

std::string GivenTexts::TakeOutSlotsStep(int slots) const
{
    return "removal at " + std::to_string(slots) + " slots";
}

std::string GivenTexts::CycleSlotsStep(int slots) const
{
    return "cycle at " + std::to_string(slots) + " slots";
}

std::string GivenTexts::NudgeSlotsStep(int slots) const
{
    return "nudge at " + std::to_string(slots) + " slots";
}

std::string GivenTexts::ResetStep() const
{
    return "Reset";
}

std::string GivenTexts::ReloadStep(std::string_view fileName) const
{
    return "reload of " + std::string(fileName);
}

std::string GivenTexts::RestoreStep() const
{
    return "restore of a kept version";
}

std::string GivenTexts::LoadFromFileStep() const
{
    return "cops from another file";
}

std::string GivenTexts::CutStep(std::int32_t cops) const
{
    // Only exactly 1 takes the singular: 0 gives "cut of 0 cops", 1 gives "cut of 1 cop", 2 gives
    // "cut of 2 cops".
    return "cut of " + std::to_string(cops) + (cops == 1 ? " cop" : " cops");
}

std::string GivenTexts::PasteStep(std::int32_t cops) const
{
    return "paste of " + std::to_string(cops) + (cops == 1 ? " cop" : " cops");
}

std::string GivenTexts::PasteNoCops() const
{
    return "no cops to paste";
}

std::string GivenTexts::PasteWrongLine(std::size_t line, LayoutFault fault, std::string_view word) const
{
    return "line " + std::to_string(line) + " is wrong (" + std::to_string(static_cast<int>(fault)) +
           "): " + std::string(word);
}

std::string GivenTexts::PasteDoesNotFit(std::string_view trackName, std::string_view from,
                                        std::string_view position) const
{
    // The arguments appear in a different order than they are taken: position first, then the
    // track name, then from.
    return std::string(position) + " does not fit into " + std::string(trackName) + " from " + std::string(from);
}

std::string GivenTexts::ChangedJustBeforeSave(std::string_view fileName) const
{
    return "Another program changed " + std::string(fileName) +
           " just before the save; its content is kept in File › Versions….";
}

std::string GivenTexts::ChangedJustBeforeSaveNotKept(std::string_view fileName, std::string_view reason,
                                                     std::string_view path) const
{
    // The reason and the path are inserted as given, without quotes, so a reason holding
    // parentheses shows them doubled.
    return "Another program changed " + std::string(fileName) + " just before the save; its content cannot be kept (" +
           std::string(reason) + ") and is left in " + std::string(path) + ".";
}

std::string GivenTexts::DamageOutroWriteProtected() const
{
    return "Save cannot write the file: it is write-protected. File › Save Copy As… writes the track where you choose.";
}

}  // namespace tesslar::test
