#pragma once
// Plain levelled logging to standard error. Tests capture lines with a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

/// Process-wide logger. Lines below the current level are dropped; the rest go
/// to the sink (standard error unless a sink is set).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line);
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    /// Replaces the sink and returns the one it replaced; an empty function
    /// restores standard error.
    static Sink SetSink(Sink sink);

    /// Parses "debug", "info", "warning", "error" or "none"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

} // namespace engine
