/*
 * Gives the tools UTF-8 arguments and output. On Windows, arguments come from the wide command
 * line. Print writes wide characters to a console, and raw bytes in binary mode otherwise. Other
 * systems pass arguments and bytes through unchanged.
 */
#include "Console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "NativeFile.h"
#endif

namespace tesslar {

#ifdef _WIN32

std::vector<std::string> Utf8Arguments(int, char**)
{
    int count = 0;
    // argc and argv are unused here; when CommandLineToArgvW fails, wide is null and the list is
    // empty.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i)
        arguments.push_back(Utf8FromPath(wide[i]));
    LocalFree(wide);
    return arguments;
}

void Print(std::FILE* stream, std::string_view text)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // Flushed first so narrow output still in the buffer comes before this text.
        std::fflush(stream);
        const std::wstring wide = PathFromUtf8(text).native();
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    // Text mode would turn each "\n" into "\r\n".
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(text.data(), 1, text.size(), stream);
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

void Print(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

#endif

}  // namespace tesslar
