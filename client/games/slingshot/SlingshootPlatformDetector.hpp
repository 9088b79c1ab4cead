#pragma once
// A roof or side wall of a platform: the character touching it freezes its
// platform when the launch has the power-up.
#include "platform/engine/Component.hpp"

class SlingshootPlatformDetector : public engine::Component {
public:
    /// Ring index of its platform, set when the platform is placed.
    int platformIndex = 0;

    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
