#pragma once
// A rectangle centred on the offset, turned and scaled with its object.
#include "platform/physics/Collider2D.hpp"

namespace physics {

struct BoxColliderDef {
    engine::Vector2 size{1.0f, 1.0f}; // world units at scale 1
    engine::Vector2 offset{};         // world units in the object's space
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(const BoxColliderDef& def = {});

    engine::Vector2 size() const { return size_; }
    void SetSize(engine::Vector2 size);

    void BuildShapes(ShapeSink& sink) const override;

private:
    engine::Vector2 size_;
};

} // namespace physics
