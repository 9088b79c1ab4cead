#pragma once
// The reset countdown shared by the daily missions, the daily reward and the
// roulette: "Reset waktu dalam - {h}:{m}:{s}" counting down a remaining time
// that its owner computed from a server timestamp and the server clock (the
// timer never reads a clock of its own), and the owner's callback at zero.
//
// One step per 1.05 s of real time (unaffected by the time scale): the first
// step runs inside InitialTimer, lowers the time by a second and ends the
// countdown at once when nothing is left; each later step shows the text,
// then lowers it again. So T whole seconds call back (T - 1) x 1.05 s after
// the start, right after showing 0:0:1. Whole days are not shown.
//
// Back from the background, the remaining time is lowered by the whole
// seconds spent there before the next step, so a long spell ends the
// countdown (with its callback) in the first frame back instead of hours late.
// Disabling the object ends a countdown without the callback, leaving the
// last text standing. One countdown at a time: InitialTimer replaces a running one.
#include <functional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

namespace ui {
class Text;
}

class RouletteTimer : public engine::Component {
public:
    /// Real seconds between two steps.
    static constexpr float kStepSeconds = 1.05f;

    // Set in the owner's template.
    engine::Handle<ui::Text> txtTimer;
    engine::Handle<engine::GameObject> objectTextTimer;
    engine::Handle<engine::GameObject> objectWait;

    std::string FormatTimer = "Reset waktu dalam - {0}:{1}:{2}";

    /// Starts counting `remaining` down; `endTimerCallback` (may be empty) runs
    /// when it reaches zero, inside this call when 1 s or less is left.
    void InitialTimer(engine::TimeSpan remaining, std::function<void()> endTimerCallback);
    /// Shows the waiting marker in place of the text; a running countdown goes on hidden.
    void DefaultTimer();

    bool IsCounting() const { return _countdown.IsRunning(); }
    engine::TimeSpan RemainingTime() const { return _timeDuration; }

    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine EnumCountdown();
    /// Lowers the time by a second; true (text emptied, callback run) when none is left.
    bool StepEnds();
    /// Empties the text, forgets the countdown and runs the callback.
    void EndCountdown();

    engine::TimeSpan _timeDuration;
    std::function<void()> _endTimerCallback;
    engine::RoutineHandle _countdown;
    double _pausedAt = -1;  // real seconds when the app went to the background
};
