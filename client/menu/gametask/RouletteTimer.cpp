/*
 * Counts a time span down in a coroutine, writes it to a text and calls back at the end.
 * InitialTimer replaces a running countdown, and StepEnds takes off one second per step, the first
 * before the coroutine starts. From 3 s, 2 are left at the start; the first step shows 2, the
 * second reaches zero and ends.
 */
#include "client/menu/gametask/RouletteTimer.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Text.hpp"

namespace {

constexpr engine::TimeSpan kOneSecond = engine::TimeSpan::FromSeconds(1);

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void RouletteTimer::InitialTimer(engine::TimeSpan remaining, std::function<void()> endTimerCallback) {
    if (_countdown.IsRunning()) StopCoroutine(_countdown);
    _countdown = {};
    _timeDuration = remaining;
    _endTimerCallback = std::move(endTimerCallback);
    SetShown(objectWait, false);
    SetShown(objectTextTimer, true);
    // With one second or less left, the callback runs inside this call. Returning here keeps the
    // handle of a countdown which that callback may have started.
    if (StepEnds()) return;
    _countdown = StartCoroutine(EnumCountdown());
}

void RouletteTimer::DefaultTimer() {
    SetShown(objectWait, true);
    SetShown(objectTextTimer, false);
}

engine::Routine RouletteTimer::EnumCountdown() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
        // A spell in the background may have taken what was left.
        if (_timeDuration <= engine::TimeSpan::Zero()) {
            EndCountdown();
            co_return;
        }
        if (txtTimer)
            txtTimer->SetText(fmt::format(fmt::runtime(FormatTimer), _timeDuration.Hours(), _timeDuration.Minutes(),
                                          _timeDuration.Seconds()));
        if (StepEnds()) co_return;
    }
}

bool RouletteTimer::StepEnds() {
    _timeDuration = _timeDuration - kOneSecond;
    if (_timeDuration > engine::TimeSpan::Zero()) return false;
    EndCountdown();
    return true;
}

void RouletteTimer::EndCountdown() {
    if (txtTimer) txtTimer->SetText("");
    // Forgotten before the call, so that the owner may start the next countdown from it.
    _countdown = {};
    // A copy is called because the callback may call InitialTimer, which replaces the member while
    // it runs.
    if (std::function<void()> callback = _endTimerCallback) callback();
}

void RouletteTimer::OnDisable() { _countdown = {}; }

void RouletteTimer::OnApplicationPause(bool paused) {
    const double now = engine::Time::realtimeSinceStartup();
    if (paused) {
        _pausedAt = now;
        return;
    }
    if (_pausedAt < 0) return;
    // Only whole seconds count: 5.7 s away takes off 5. Ending at zero is left to the next step.
    const double away = std::floor(now - _pausedAt);
    _pausedAt = -1;
    if (_countdown.IsRunning() && away > 0) _timeDuration = _timeDuration - engine::TimeSpan::FromSeconds(away);
}
