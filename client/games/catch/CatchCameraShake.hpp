#pragma once
// Shakes its object (the camera) while its animation plays the strike's shake
// clip, and puts it back when the clip stops.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

namespace render {
class Animation;
}

class CatchCameraShake : public engine::Component {
public:
    static constexpr float kAmplitude = 0.12f;  // world units
    static constexpr float kFrequency = 30.0f;  // shakes per second

    engine::Handle<render::Animation> shake;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 _rest;
    bool _shaking = false;
};
