#pragma once
// The power-up's roller: while shown it rolls back and forth across the
// lanes at a fixed height, and the enemy chickens it meets (it is tagged
// "tag_nampan") are killed; it stays shown through every kill.
#include "platform/engine/Component.hpp"

class ChickenRoller : public engine::Component {
public:
    static constexpr float kReach = 2.3f;   // world x either side of the middle
    static constexpr float kSpeed = 7.0f;   // units per second
    static constexpr float kHeight = -2.2f; // world y of its path

    void OnEnable() override;
    void FixedUpdate() override;

    float direction() const { return _direction; }

private:
    float _direction = 1.0f;
};
