// tesslar-cop: shows or rewrites a cop file from scripts, exactly as the editor reads and saves it.
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Console.h"
#include "cop/Arguments.h"
#include "cop/Commands.h"
#include "cop/Usage.h"

using namespace tesslar;

namespace {

int Run(const std::vector<std::string>& args)
{
    if (args.size() == 2 && args[1] == "--help") {
        Print(stdout, cop::Usage);
        return 0;
    }
    if (args.size() == 2 && args[1] == "--version") {
        Print(stdout, std::string("tesslar-cop ") + TESSLAR_VERSION + '\n');
        return 0;
    }
    const auto parsed = cop::ParseArguments(args);
    if (const auto* wrong = std::get_if<std::string>(&parsed)) {
        Print(stderr, "tesslar-cop: " + *wrong + '\n' + cop::Usage);
        return 2;
    }
    static const std::map<std::string, int (*)(const cop::Request&)> commands = {
        {"show", cop::Show}, {"resave", cop::Resave},        {"export", cop::Export},        {"import", cop::Import},
        {"set", cop::Set},   {"export-all", cop::ExportAll}, {"import-all", cop::ImportAll},
    };
    const cop::Request& request = std::get<cop::Request>(parsed);
    return commands.at(request.command)(request);
}

}  // namespace

// Scripts get a message and status 1 for any failure; an abort would leave them a core dump.
int main(int argc, char** argv)
{
    try {
        return Run(Utf8Arguments(argc, argv));
    } catch (const std::exception& error) {
        // Nothing here allocates: the failure may be that memory ran out.
        std::fprintf(stderr, "tesslar-cop: %s\n", error.what());
    } catch (...) {
        std::fputs("tesslar-cop: unknown failure\n", stderr);
    }
    return 1;
}
