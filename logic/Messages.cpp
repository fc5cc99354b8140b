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

}  // namespace tesslar::texts
