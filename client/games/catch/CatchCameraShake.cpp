/*
 * Moves the object sideways along a fading sine, measured from the position it had at Start.
 */
#include "client/games/catch/CatchCameraShake.hpp"

#include <cmath>

#include "client/games/catch/CatchGameSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"

void CatchCameraShake::Start() { _rest = transform()->localPosition; }

void CatchCameraShake::LateUpdate() {
    const bool playing = shake && shake->enabled() && shake->IsPlaying(CatchGameSingleton::ANIM_SHAKE);
    if (playing) {
        const float t = shake->time();
        const float fade = 1.0f - shake->normalizedTime();
        // The swing shrinks as the clip runs: halfway through, the peak is 0.12 * 0.5 = 0.06
        // units.
        transform()->localPosition = _rest + engine::Vector3{kAmplitude * fade * std::sin(t * kFrequency * 6.2831853f), 0.0f, 0.0f};
    } else if (_shaking) {
        transform()->localPosition = _rest;
    }
    _shaking = playing;
}
