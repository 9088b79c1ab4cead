#include "tests/support/EngineTest.hpp"

#include "platform/engine/Application.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/SortingLayers.hpp"

namespace testing_support {

void ResetEngineStatics() {
    engine::Application::ResetForTests();
    engine::Screen::ResetForTests();
    engine::SortingLayers::ResetForTests();
    engine::Input::ResetForTests();
    engine::Random::InitState(1234);
    engine::MainThreadQueue::Main().Clear();
}

EngineTest::EngineTest() {
    ResetEngineStatics();
    engine_ = std::make_unique<engine::Engine>();
    engine::DeviceClock::SetUtcNow(FixedUtcNow());
    engine::DeviceClock::SetUtcOffset(engine::TimeSpan::FromHours(7));
}

EngineTest::~EngineTest() { engine_.reset(); }

} // namespace testing_support
