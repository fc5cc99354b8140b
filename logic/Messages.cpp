#include "Messages.h"

namespace tesslar {

std::string FailureDetails(std::string_view path, std::string_view reason)
{
    std::string text(path);
    text += ": ";
    text += reason;
    return text;
}

}  // namespace tesslar
