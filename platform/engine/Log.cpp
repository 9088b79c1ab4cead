/*
 * Filters lines by a process-wide level and passes them to the installed sink, or to standard
 * error with a prefix when none is set. The named calls all go through Write, which does the
 * filtering. The level and sink are plain globals without a lock, so set them before other threads
 * log.
 */
#include "platform/engine/Log.hpp"

#include <cstdio>

namespace engine {
namespace {
LogLevel gLevel = LogLevel::Debug;
Log::Sink gSink;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::None: break;
    }
    return "";
}
} // namespace

void Log::Debug(std::string_view line) { Write(LogLevel::Debug, line); }
void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    // None ranks above Error, so as the current level it silences everything; a line written at
    // level None is dropped too.
    if (level < gLevel || level == LogLevel::None) return;
    if (gSink) {
        gSink(level, line);
        return;
    }
    // The precision bounds the output because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) { gLevel = level; }
LogLevel Log::Level() { return gLevel; }
Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    // Matching is case-sensitive, and unknown text leaves out unchanged.
    if (text == "debug") out = LogLevel::Debug;
    else if (text == "info") out = LogLevel::Info;
    else if (text == "warning") out = LogLevel::Warning;
    else if (text == "error") out = LogLevel::Error;
    else if (text == "none") out = LogLevel::None;
    else return false;
    return true;
}

} // namespace engine
