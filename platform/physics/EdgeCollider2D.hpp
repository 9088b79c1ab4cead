#pragma once
// An open line through its points, two-sided, for floors and walls; it holds
// no area, so point queries never find it.
#include <span>
#include <vector>

#include "platform/physics/Collider2D.hpp"

namespace physics {

struct EdgeColliderDef {
    /// World units in the object's space: at least 2.
    std::vector<engine::Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    engine::Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(const EdgeColliderDef& def = {});

    const std::vector<engine::Vector2>& points() const { return points_; }
    /// Fewer than 2 points are refused (logged); returns whether they were taken.
    bool SetPoints(std::span<const engine::Vector2> points);

    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<engine::Vector2> points_;
};

} // namespace physics
