#include "Messages.h"

namespace tesslar::texts {

std::string TrackFileMissing(std::string_view path, std::string_view name)
{
    // Two spaces before "не найден!" and a space at each end of the second line's text.
    std::string text = "Файл: '";
    text += path;
    text += "' -  не найден!\n Создать новый файл настроек для трассы ";
    text += name;
    return text;
}

std::string RecordsDropped(std::int32_t records)
{
    return std::to_string(records) + " cop record(s) in this file cannot be shown and will be dropped by Save.";
}

std::string SaveChangesTo(std::string_view trackName)
{
    return "Save changes to " + std::string(trackName) + "?";
}

std::string FailureDetails(std::string_view path, std::string_view reason)
{
    std::string text(path);
    text += ": ";
    text += reason;
    return text;
}

std::string PutInStep(std::string_view position)
{
    return "cop at " + std::string(position);
}

std::string TakeOutStep(std::string_view position)
{
    return "removal at " + std::string(position);
}

std::string CycleStep(std::string_view position)
{
    return "cycle at " + std::string(position);
}

std::string NudgeStep(std::string_view position)
{
    return "nudge at " + std::string(position);
}

}  // namespace tesslar::texts
