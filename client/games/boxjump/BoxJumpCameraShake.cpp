/*
 * Offsets the camera's x by a sine that fades out with the clip.
 */
#include "client/games/boxjump/BoxJumpCameraShake.hpp"

#include <cmath>

#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"

void BoxJumpCameraShake::LateUpdate() {
    const bool playing = shake && shake->enabled() && shake->IsPlaying(BoxJumpSingleton::ANIM_SHAKE);
    engine::Vector3 at = transform()->position();
    if (playing) {
        // Falls from 1 to 0: a quarter through the clip the swing is 0.15 * 0.75 = 0.1125 units.
        const float fade = 1.0f - shake->normalizedTime();
        at.x = kAmplitude * fade * std::sin(shake->time() * kFrequency * 6.2831853f);
        transform()->SetPosition(at);
    } else if (_shaking) {
        // Runs once, on the first frame after a shake.
        at.x = 0.0f;
        transform()->SetPosition(at);
    }
    _shaking = playing;
}
