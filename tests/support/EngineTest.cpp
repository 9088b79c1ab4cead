#include "tests/support/EngineTest.hpp"

#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/EngineStatics.hpp"

namespace testing_support {

void ResetEngineStatics() { engine::ResetEngineStaticsForTests(); }

EngineTest::EngineTest() {
    ResetEngineStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine::DeviceClock::SetUtcNow(FixedUtcNow());
    engine::DeviceClock::SetUtcOffset(engine::TimeSpan::FromHours(7));
}

EngineTest::~EngineTest() { engine_.reset(); }

} // namespace testing_support
