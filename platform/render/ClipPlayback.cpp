/*
 * Starts a clip and tells how far it has played, in whole microseconds.
 */
#include "platform/render/ClipPlayback.hpp"

namespace render {

void ClipPlayback::Start(const AnimationClip* clip, float startSeconds) {
    clip_ = clip;
    time_ = Micros(startSeconds > 0 ? startSeconds : 0);
    firedAt_ = time_;
    // With -1, an event exactly at the start time is still due.
    firedIndex_ = -1;
}

float ClipPlayback::normalizedTime() const {
    if (!clip_) return 0.0f;
    const double length = LengthMicros();
    // A clip without length reads as finished, which avoids dividing by zero.
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

bool ClipPlayback::AtEnd() const { return clip_ && !clip_->loop && time_ >= LengthMicros(); }

} // namespace render
