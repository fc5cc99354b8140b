#include "GivenTexts.h"

namespace tesslar::test {

std::string GivenTexts::MessageCaption() const
{
    return "Message";
}

std::string GivenTexts::GameDirNotSet() const
{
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
    return std::to_string(records) + " cop record(s) in this file cannot be shown and will be dropped by Save.";
}

std::string GivenTexts::SaveChangesTo(std::string_view trackName) const
{
    return "Save changes to " + std::string(trackName) + "?";
}

std::string GivenTexts::PutInStep(std::string_view position) const
{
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

std::string GivenTexts::ResetStep() const
{
    return "Reset";
}

}  // namespace tesslar::test
