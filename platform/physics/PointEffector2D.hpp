#pragma once
// Pushes the dynamic bodies whose centre lies within `radius` of its object
// away from that point (a positive force) or toward it (negative), and slows
// them by its damping, before every step. Its fields are read at each step,
// so they can change at run time. Bodies on this object are not affected.
#include <memory>

#include "platform/engine/Component.hpp"

namespace physics {

class PhysicsWorld;

class PointEffector2D final : public engine::Component {
public:
    float radius = 1.0f;         // world units
    float forceMagnitude = 0.0f; // newtons, along the line from the centre; negative pulls in
    float linearDamping = 0.0f;  // 1/s: v <- v / (1 + damping * dt)
    float angularDamping = 0.0f; // 1/s
    int colliderMask = -1;       // layers of the colliders whose bodies it moves

    PointEffector2D();
    ~PointEffector2D() override;

private:
    std::shared_ptr<PhysicsWorld> world_;
};

} // namespace physics
