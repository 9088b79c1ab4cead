#pragma once
// A fresh engine on a virtual clock for each test, with the engine's statics
// reset, the device clock pinned to a known date and a data folder of its own
// (removed afterwards), so no test touches the user's. A script fault that the
// engine's guard caught fails the test unless the test expected it
// (ExpectScriptFaults, or a LogCapture alive when it was logged).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DateTime.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace testing_support {

/// Resets the engine-level statics (application, screen, input, random, device clock).
void ResetEngineStatics();

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    engine::Engine& engine() { return *engine_; }
    /// One frame after `seconds` of real time.
    void Step(double seconds = 1.0 / 60.0) { engine_->Step(seconds); }
    void Frames(int count, double seconds = 1.0 / 60.0) { engine_->RunFrames(count, seconds); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000, double seconds = 1.0 / 60.0) {
        return engine_->RunUntil(done, maxFrames, seconds);
    }

    /// Lets up to `count` script faults pass without failing the test.
    void ExpectScriptFaults(int count = 1) { expectedFaults_ += count; }
    /// Script faults caught so far that no LogCapture saw.
    int UncapturedScriptFaults() const { return static_cast<int>(faults_.size()); }

    static engine::DateTime FixedUtcNow() { return engine::DateTime(2026, 12, 26, 6, 0, 0, 0, engine::DateTimeKind::Utc); }
    /// The test's own data folder (the app's persistent data path while it runs).
    const std::string& dataFolder() const { return dataFolder_; }

private:
    std::string dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> faults_;
    int expectedFaults_ = 0;
};

} // namespace testing_support
