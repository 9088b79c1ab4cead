/*
 * Sets up and takes down what one engine test needs. The constructor hooks the script guard and
 * resets the statics before it creates the engine, and the destructor then judges the faults
 * gathered in between.
 */
#include "tests/support/EngineTest.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/EngineStatics.hpp"
#include "platform/engine/ScriptGuard.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {

void ResetEngineStatics() { engine::ResetEngineStaticsForTests(); }

EngineTest::EngineTest() {
    engine::ScriptGuard::SetObserver([this](const std::string& line) {
        if (!LogCapture::Active()) faults_.push_back(line);
    });
    ResetEngineStatics();
    std::string pattern = (std::filesystem::temp_directory_path() / "zelto-test-data-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so pattern holds the real folder name only after it
    // succeeds; on failure dataFolder_ stays empty.
    if (::mkdtemp(pattern.data())) dataFolder_ = pattern;
    else ADD_FAILURE() << "no temporary data folder for the test";
    engine::Application::SetPersistentDataPath(dataFolder_);
    engine_ = std::make_unique<engine::Engine>();
    engine::DeviceClock::SetUtcNow(FixedUtcNow());
    engine::DeviceClock::SetUtcOffset(engine::TimeSpan::FromHours(7));
}

EngineTest::~EngineTest() {
    // The engine goes first, while the observer can still record faults raised by its teardown.
    engine_.reset();
    engine::ScriptGuard::SetObserver({});
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ec);
    // The expected number is a ceiling: with 2 expected, 1 or 2 faults pass and 3 fail.
    if (static_cast<int>(faults_.size()) > expectedFaults_) {
        std::string lines;
        for (const auto& line : faults_) lines += "\n  " + line;
        ADD_FAILURE() << faults_.size() << " script fault(s) caught, " << expectedFaults_ << " expected:" << lines;
    }
}

} // namespace testing_support
