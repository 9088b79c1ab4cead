#pragma once
// Captures every log line while alive, so tests can assert what was logged.
// Script faults logged while a capture is alive count as expected by the test.
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    /// True when some line contains `fragment`.
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { lines_.clear(); }
    /// True while some capture is alive.
    static bool Active();

private:
    std::vector<std::string> lines_;
    engine::LogLevel previousLevel_;
    engine::Log::Sink previousSink_;
};

} // namespace testing_support
