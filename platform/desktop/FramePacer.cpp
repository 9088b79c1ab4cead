#include "platform/desktop/FramePacer.hpp"

namespace desktop {

int64_t FramePacer::FrameInterval(int targetFrameRate, int vSyncCount, int refreshRate) {
    if (vSyncCount > 0) {
        const int hz = refreshRate > 0 ? refreshRate : kDefaultFrameRate;
        return static_cast<int64_t>(vSyncCount) * 1000000 / hz;
    }
    const int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    return 1000000 / fps;
}

int64_t FramePacer::WaitAfterFrame(int64_t now) {
    if (!started_) {
        started_ = true;
        deadline_ = now + interval_;
        return interval_;
    }
    deadline_ += interval_;
    if (now >= deadline_) {
        // Late: show the next frame at once; more than a frame late, reschedule from now.
        if (now - deadline_ > interval_) deadline_ = now;
        return 0;
    }
    return deadline_ - now;
}

} // namespace desktop
