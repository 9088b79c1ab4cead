// libFuzzer calls this before it reads its corpus: the valid test streams are
// planted in every corpus folder named on the command line.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/services/NrbfFixtures.hpp"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const auto seeds = nrbf_fixtures::SeedStreams();
    for (int i = 1; i < *argc; ++i) {
        const std::string arg = (*argv)[i];
        std::error_code ec;
        if (arg.empty() || arg[0] == '-' || !std::filesystem::is_directory(arg, ec)) continue;
        for (size_t s = 0; s < seeds.size(); ++s) {
            std::ofstream out(std::filesystem::path(arg) / ("seed-" + std::to_string(s) + ".xbn"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seeds[s].data()), static_cast<std::streamsize>(seeds[s].size()));
        }
    }
    return 0;
}
