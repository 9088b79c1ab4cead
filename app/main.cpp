#include <cstdio>
#include <string>
#include <vector>

#include "app/ClientApp.hpp"
#include "app/CommandLine.hpp"

// Read only by sanitizer builds: the system's D-Bus and video drivers keep a
// few allocations until exit, which are theirs, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLine options;
    std::string error;
    if (!CommandLine::Parse(args, options, error)) {
        std::fprintf(stderr, "zelto: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return RunClient(options);
}
