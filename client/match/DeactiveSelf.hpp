#pragma once
// Switches its object off `_duration` seconds of game time after each
// activation (a badge, a burst).
#include "platform/engine/Component.hpp"

class DeactiveSelf : public engine::Component {
public:
    float _duration = 1.0f;

    DeactiveSelf();
    void OnEnable() override;
    void DeactiveThis();
};
