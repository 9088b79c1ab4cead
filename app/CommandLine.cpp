/*
 * Turns the argument list into a CommandLine in one pass from left to right and stops at the first
 * mistake. Options with a value fetch it through `value`, which moves the loop index on, so the
 * value is not read again as an option. The result is built in a local and copied out at the end:
 * on failure the caller's `out` is unchanged and only `error` is set. When an option is repeated,
 * the last one wins.
 */
#include "app/CommandLine.hpp"

#include <charconv>

#include "platform/net/DeepLinkSource.hpp"

namespace {
// The whole text must be the number: "12x" and an empty text fail, as do a leading space, a '+'
// and a value too large for T. A minus sign is accepted only when T is signed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// std::stod throws on text without a number or out of range, and the catch turns that into false.
// For "3s" it reads one character of two, so the length test refuses it. `out` may already be
// changed when this returns false.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}
} // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    CommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes. When
        // the option is the last argument, it sets `error` and leaves the index alone.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only noted: parsing goes on, so a bad option after --help is still an error.
            result.help = true;
        } else if (a == "--headless") {
            result.headless = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return false;
            // `n` is signed, so "-5" parses and needs the range test; 0 is allowed.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a whole number of frames, not '" + v + "'";
                return false;
            }
            result.frames = n;
        } else if (a == "--screenshot") {
            if (!value(result.screenshotPath)) return false;
        } else if (a == "--at") {
            if (!value(v)) return false;
            if (!ParseSeconds(v, result.screenshotAt)) {
                error = "--at takes seconds, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(result.dataDir)) return false;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return false;
            // `s` is unsigned, so "-1" already fails inside ParseNumber.
            if (!ParseNumber(v, s)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            result.seed = s;
        } else if (a == "--log-level") {
            if (!value(result.logLevel)) return false;
            // Checked here because RunClient passes the name on without testing it.
            if (result.logLevel != "debug" && result.logLevel != "info" && result.logLevel != "warning" &&
                result.logLevel != "error" && result.logLevel != "none") {
                error = "--log-level takes debug, info, warning, error or none";
                return false;
            }
        } else if (a == "--script") {
            if (!value(result.script)) return false;
        } else if (a == "--deep-link") {
            if (!value(result.deepLink)) return false;
            // Not echoed: the link may carry a sign-in code.
            if (!net::DeepLinkSource::IsAppLink(result.deepLink)) {
                error = "--deep-link takes a link to " + std::string(net::DeepLinkSource::kCallbackAddress);
                return false;
            }
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    out = result;
    return true;
}

// Repeats the defaults set in CommandLine (3 seconds, info), so a change there needs one here.
std::string CommandLine::Usage() {
    return "Usage: zelto [options]\n"
           "  --headless            run without a window (the default when there is no display)\n"
           "  --frames N            headless: run N frames of 1/60 s on a virtual clock, then exit\n"
           "  --screenshot FILE     write the window as PNG after --at seconds, then exit\n"
           "  --at SECONDS          when to take the screenshot (default 3)\n"
           "  --data-dir DIR        the app's data folder (settings, purchase journal, photo cache)\n"
           "  --seed N              seed of the run's random numbers\n"
           "  --log-level LEVEL     debug, info, warning, error or none (default info)\n"
           "  --deep-link URL       hand a zelto.auth: link to the running client, or start one with it\n"
           "  --script NAME|FILE    play a script of steps (the built-in 'demo', or a file), then exit;\n"
           "                        headless it runs on a virtual clock, in the window on the wall clock\n"
           "  --help                this text\n";
}
