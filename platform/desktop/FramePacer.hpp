#pragma once
// Frame pacing of the desktop loop. With vertical sync off the loop sleeps to
// the engine's target frame rate (60 when the target is the platform
// default); with it on the present call waits for the display, and the pacer
// only keeps a loop whose driver ignores vertical sync from spinning.
#include <cstdint>

namespace desktop {

class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;

    /// Microseconds per frame for a target frame rate (-1 or 0: the default),
    /// a vertical-sync count (0: off) and the display's refresh rate (Hz, 0: unknown).
    static int64_t FrameInterval(int targetFrameRate, int vSyncCount, int refreshRate);

    void SetInterval(int64_t micros) { interval_ = micros > 0 ? micros : 1; }
    int64_t interval() const { return interval_; }

    /// Called once per frame after presenting, with the wall time in
    /// microseconds; returns how long to sleep before the next frame. A loop
    /// that fell more than a frame behind starts afresh rather than racing.
    int64_t WaitAfterFrame(int64_t nowMicros);
    /// Forgets the schedule (after a pause with no frames).
    void Reset() { started_ = false; }

private:
    int64_t interval_ = 1000000 / kDefaultFrameRate;
    int64_t deadline_ = 0;
    bool started_ = false;
};

} // namespace desktop
