/*
 * Adds a fading sine to the resting position in LateUpdate.
 */
#include "client/match/CameraShakeAnimation.hpp"

#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"

void CameraShakeAnimation::Start() { _rest = transform()->localPosition; }

void CameraShakeAnimation::LateUpdate() {
    const bool playing = shake && shake->enabled() && shake->IsPlaying(clip);
    if (playing) {
        const float t = shake->time();
        const float fade = 1.0f - shake->normalizedTime();
        // Offsets from _rest, not the current position, so nothing accumulates; halfway through
        // the clip the swing is at most 0.06.
        transform()->localPosition = _rest + engine::Vector3{kAmplitude * fade * std::sin(t * kFrequency * 6.2831853f), 0.0f, 0.0f};
    } else if (_shaking) {
        transform()->localPosition = _rest;
    }
    // Remembering the last frame makes the reset happen once.
    _shaking = playing;
}
