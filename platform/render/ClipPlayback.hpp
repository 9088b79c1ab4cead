#pragma once
// The time of one clip being played and the events due as it advances, shared
// by the animator and the legacy animation. Time is kept in whole
// microseconds so that an event at 0.5 s fires in exactly the frame whose
// clock reaches it.
#include <climits>
#include <cmath>
#include <cstddef>

#include "platform/render/AnimationClip.hpp"

namespace render {

class ClipPlayback {
public:
    /// Starts `clip` at `startSeconds`; events from that time on are due.
    void Start(const AnimationClip* clip, float startSeconds);
    void Clear() { clip_ = nullptr; }
    void Advance(double micros) { time_ += micros > 0 ? std::round(micros) : 0; }

    const AnimationClip* clip() const { return clip_; }
    /// Seconds since the start, growing past the length (loops included).
    float time() const { return static_cast<float>(time_ / 1e6); }
    /// Time over length: 1 at the end of the first pass; grows with loops.
    float normalizedTime() const;
    /// A clip that does not loop has reached its end.
    bool AtEnd() const;

    /// Calls `fire(event)` for every event due since the last call, in time
    /// order, events at the same time in list order; each pass of a looping
    /// clip fires its events again. Stops when `fire` returns false (the
    /// receiver restarted the clip or switched the object off).
    template <class Fire>
    void FireDue(Fire&& fire);

private:
    static double Micros(float seconds) { return static_cast<double>(std::llround(static_cast<double>(seconds) * 1e6)); }
    double LengthMicros() const { return clip_ && clip_->length > 0 ? Micros(clip_->length) : 0; }

    const AnimationClip* clip_ = nullptr;
    double time_ = 0;      // micros since the clip's start
    double firedAt_ = 0;   // the last event fired: its time ...
    int firedIndex_ = -1;  // ... and its place in the list
};

template <class Fire>
void ClipPlayback::FireDue(Fire&& fire) {
    if (!clip_) return;
    const double length = LengthMicros();
    const bool loops = clip_->loop && length > 0;
    const auto& events = clip_->events;
    // A huge step over a short looping clip is held to this many events.
    size_t budget = 1000 * (events.size() + 1);
    while (budget-- > 0) {
        int best = -1;
        double bestAt = 0;
        for (size_t i = 0; i < events.size(); ++i) {
            const int index = static_cast<int>(i);
            const double offset = std::fmin(Micros(events[i].time < 0 ? 0 : events[i].time), length);
            double at = offset;
            if (loops) {
                const double pass = std::fmax(0.0, std::ceil((firedAt_ - offset) / length));
                at = pass * length + offset;
                if (at < firedAt_ || (at == firedAt_ && index <= firedIndex_)) at += length;
            } else if (at < firedAt_ || (at == firedAt_ && index <= firedIndex_)) {
                continue;
            }
            if (at > time_) continue;
            if (best < 0 || at < bestAt) {
                best = index;
                bestAt = at;
            }
        }
        if (best < 0) break;
        firedAt_ = bestAt;
        firedIndex_ = best;
        if (!fire(events[static_cast<size_t>(best)])) return;
    }
    firedAt_ = time_;
    firedIndex_ = INT_MAX;
}

} // namespace render
