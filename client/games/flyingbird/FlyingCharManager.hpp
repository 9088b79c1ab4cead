#pragma once
// The prototype's player: the left and right arrows steer it at moveSpeed
// while held, the up arrow gives it jumpFoce upward, R reloads the scene.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Rigidbody2D;
}

class FlyingCharManager : public engine::Component {
public:
    float moveSpeed = 4.0f;  // units per second
    engine::Handle<physics::Rigidbody2D> rbd;

    void Update() override;
};
