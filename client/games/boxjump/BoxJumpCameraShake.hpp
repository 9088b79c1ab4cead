#pragma once
// Shakes the camera sideways while its animation plays the shake clip
// "gempaAnim"; the camera's follow keeps its height and pulls x back to 0.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace render {
class Animation;
}

class BoxJumpCameraShake : public engine::Component {
public:
    static constexpr float kAmplitude = 0.15f;  // world units
    static constexpr float kFrequency = 25.0f;  // shakes per second

    engine::Handle<render::Animation> shake;

    void LateUpdate() override;

private:
    bool _shaking = false;
};
