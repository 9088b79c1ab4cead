#pragma once
// Removes its object `_duration` seconds of game time after each enable:
// released to the content catalogue when it came from there, else destroyed.
#include "platform/engine/Component.hpp"

class DestroySelf : public engine::Component {
public:
    // Set in the template.
    float _duration = 1.0f;  // seconds of game time
    bool IsFromAddressable = false;

    DestroySelf();
    void OnEnable() override;

private:
    void RemoveObject();
};
