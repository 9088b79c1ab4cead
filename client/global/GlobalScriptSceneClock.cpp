// The server clock and the request cooldowns. The clock is kept as an anchor
// (a value and the real time it was set at) plus the whole real seconds since:
// restarting a 1 s wait after each step would lose part of a frame per step,
// and adding the pause length on return would count part of a pause twice.
#include <cmath>
#include <cstdint>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

namespace {
constexpr int64_t kMicrosPerSecond = 1000000;

// Whole microseconds, so that a step due exactly on a second counts it.
int64_t RealMicros() { return std::llround(engine::Time::realtimeSinceStartup() * 1e6); }
} // namespace

void GlobalScriptScene::StartServerClock() {
    if (IsServerClockRunning()) {
        engine::Log::Debug("GlobalScriptScene: the server clock already runs");
        return;
    }
    clockRoutine_ = StartCoroutine(EnumServerTime());
}

bool GlobalScriptScene::IsServerClockRunning() const { return clockRoutine_.IsRunning(); }

void GlobalScriptScene::SetServerTime(engine::DateTime utc) {
    DataCenter::serverTime = utc;
    clockWritten_ = utc;
    clockAnchor_ = utc;
    clockAnchorRealtime_ = RealMicros();
}

void GlobalScriptScene::AdvanceServerClock() {
    // A value written into the clock from outside since the last step is a
    // new anchor, as a server-time read is.
    if (DataCenter::serverTime != clockWritten_) SetServerTime(DataCenter::serverTime);
    DataCenter::serverTime = ClockNow();
    clockWritten_ = DataCenter::serverTime;
}

engine::DateTime GlobalScriptScene::ClockNow() const {
    const int64_t elapsed = RealMicros() - clockAnchorRealtime_;
    const int64_t wholeSeconds = elapsed > 0 ? elapsed / kMicrosPerSecond : 0;
    return clockAnchor_->Add(engine::TimeSpan::FromMilliseconds(wholeSeconds * 1000));
}

engine::Routine GlobalScriptScene::EnumServerTime() {
    _wait1s = std::make_unique<engine::WaitUntil>([this] { return RealMicros() >= nextClockStep_; });
    SetServerTime(engine::DeviceClock::UtcNow());
    clockStepOrigin_ = clockAnchorRealtime_;
    nextClockStep_ = clockStepOrigin_ + kMicrosPerSecond;
    while (true) {
        co_await *_wait1s;
        TemporaryData::LowerCooldownCounters();
        AdvanceServerClock();
        // The next whole second after now: a spell in the background is one step.
        const int64_t sinceOrigin = RealMicros() - clockStepOrigin_;
        nextClockStep_ = clockStepOrigin_ + (sinceOrigin / kMicrosPerSecond + 1) * kMicrosPerSecond;
    }
}

void GlobalScriptScene::OnApplicationPause(bool paused) {
    const double now = engine::Time::realtimeSinceStartup();
    if (paused) {
        _timePause = now;
        return;
    }
    _timePause = now - _timePause;
    if (clockAnchor_) AdvanceServerClock();
    else DataCenter::serverTime = DataCenter::serverTime.AddSeconds(_timePause);
}

void GlobalScriptScene::PF_GetTimeServer() {
    engine::Handle<GlobalScriptScene> self(this);
    backend::Client().GetTime(
        backend::GetTimeRequest{},
        [self](const backend::GetTimeResult& result) {
            if (self) self->SetServerTime(result.time.WithKind(engine::DateTimeKind::Utc));
        },
        [self](const backend::BackendError&) {
            if (!self) return;
            --self->_repeatCounter;
            if (self->_repeatCounter > 0) self->Invoke("PF_GetTimeServer", 2.0f);
        });
}
