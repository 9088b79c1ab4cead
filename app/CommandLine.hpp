#pragma once
// The options of the zelto program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    std::optional<int> frames;          // headless: run exactly this many frames
    std::string screenshotPath;         // desktop: write the window as PNG and exit
    double screenshotAt = 3.0;          // seconds of run time before the screenshot
    std::string dataDir;                // the app's data folder
    std::optional<uint64_t> seed;       // the run's random seed
    std::string logLevel = "info";
    std::string deepLink;               // a link of the app: to the running client, or start with it
    std::string script;                 // a built-in script name or a script file to run
    bool help = false;

    /// Parses argv; false with `error` set on a bad option or value.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static std::string Usage();
};
