#pragma once
// Shared pieces of the UI tests: a fixture that also resets the UI's own
// run-wide settings, a component that records the pointer events it gets,
// and touch feeding through engine::Input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/ui/PointerEventFilter.hpp"
#include "platform/engine/SortingLayers.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/EngineTest.hpp"

namespace ui_test {

/// Outlives the engine of UITest, so that callbacks run while the engine
/// shuts down (an input field ending its edit) can still write to it.
struct EventLog {
    std::vector<std::string> log;
};

class UITest : protected EventLog, public testing_support::EngineTest {
protected:
    UITest() {
        engine::SortingLayers::ResetForTests();
        ui::Text::SetMeasurer({});
    }
    ~UITest() override {
        engine::SortingLayers::ResetForTests();
        ui::Text::SetMeasurer({});
    }

    /// Sets this frame's touches and runs the frame.
    void Touch(std::vector<engine::Touch> touches) {
        engine::Input::SetTouches(std::move(touches));
        Step();
    }
    void Touch(int finger, engine::Vector2 at, engine::TouchPhase phase) { Touch({engine::Touch{finger, at, {}, phase}}); }
};

/// Records "<object>.<event>" for every pointer event it receives, taking
/// the kinds in `kinds`.
class PointerProbe : public engine::Component, public ui::PointerEventFilter {
public:
    explicit PointerProbe(std::vector<std::string>* log, unsigned kinds = ui::PointerEvents::All) : log_(log), kinds_(kinds) {}
    bool HandlesPointer() const override { return true; }
    unsigned HandledPointerEvents() const override { return kinds_; }
    void OnPointerDown(engine::PointerEventData& e) override { Log("Down"); }
    void OnPointerUp(engine::PointerEventData& e) override { Log("Up"); }
    void OnPointerClick(engine::PointerEventData& e) override { Log("Click"); }
    void OnBeginDrag(engine::PointerEventData& e) override { Log("BeginDrag"); }
    void OnDrag(engine::PointerEventData& e) override { Log("Drag"); }
    void OnEndDrag(engine::PointerEventData& e) override { Log("EndDrag"); }

private:
    void Log(const char* what) { log_->push_back(name() + "." + what); }
    std::vector<std::string>* log_;
    unsigned kinds_;
};

} // namespace ui_test
