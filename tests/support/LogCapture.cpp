/*
 * Swaps the engine's log sink and level for its own and puts both back on destruction, so nested
 * captures must end in reverse order.
 */
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {
// A count rather than a flag, so Active stays true when an inner capture ends before an outer one.
int gLiveCaptures = 0;
}

LogCapture::LogCapture() : previousLevel_(engine::Log::Level()) {
    engine::Log::SetLevel(engine::LogLevel::Debug);
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    ++gLiveCaptures;
}

LogCapture::~LogCapture() {
    --gLiveCaptures;
    engine::Log::SetSink(std::move(previousSink_));
    engine::Log::SetLevel(previousLevel_);
}

bool LogCapture::Active() { return gLiveCaptures > 0; }

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : lines_) if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace testing_support
