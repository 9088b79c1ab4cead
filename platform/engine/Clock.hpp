#pragma once
// The clock the frame loop reads. The desktop uses the wall clock; headless
// runs and tests use a virtual clock that only moves when told to, so that a
// 60-second match runs in milliseconds and every run is deterministic.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic time in microseconds; it keeps running while the app is in the background.
    virtual int64_t NowMicros() const = 0;
};

/// Monotonic system time.
class WallClock final : public Clock {
public:
    WallClock();
    int64_t NowMicros() const override;

private:
    int64_t origin_;
};

/// Time that moves only by Advance.
class VirtualClock final : public Clock {
public:
    int64_t NowMicros() const override { return now_; }
    void Advance(double seconds) { now_ += static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5)); }
    void AdvanceMicros(int64_t micros) { now_ += micros; }

private:
    int64_t now_ = 0;
};

} // namespace engine
