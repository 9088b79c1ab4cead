#pragma once
// The prototype's loop: the first batch of platforms on start, the next one
// whenever the player climbs near the top, and the camera following the
// player's height at cameraSpeed on every fixed step.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

class FlyingGameManager : public engine::Component {
public:
    float cameraSpeed = 4.0f;  // fraction of the gap per second
    engine::Handle<engine::Transform> cameraTransform;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Vector3 _target{};
};
