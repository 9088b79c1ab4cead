#pragma once
// A circle centred on the offset; its radius grows with the larger of the
// object's scales.
#include "platform/physics/Collider2D.hpp"

namespace physics {

struct CircleColliderDef {
    float radius = 0.5f;      // world units at scale 1
    engine::Vector2 offset{}; // world units in the object's space
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(const CircleColliderDef& def = {});

    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(ShapeSink& sink) const override;

private:
    float radius_;
};

} // namespace physics
