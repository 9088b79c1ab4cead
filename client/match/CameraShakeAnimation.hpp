#pragma once
// Shakes its object (a game's camera) sideways while `shake` plays its clip
// `clip`, fading out over the clip, and puts it back when the clip stops.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

namespace render {
class Animation;
}

class CameraShakeAnimation : public engine::Component {
public:
    static constexpr float kAmplitude = 0.12f;  // world units
    static constexpr float kFrequency = 30.0f;  // shakes per second

    engine::Handle<render::Animation> shake;
    std::string clip;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 _rest;
    bool _shaking = false;
};
