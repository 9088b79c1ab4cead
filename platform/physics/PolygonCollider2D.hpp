#pragma once
// One or more paths, each a convex polygon of 3 to 8 points in the object's
// space (each path's convex hull is what collides). A path can be replaced at
// run time; contacts that still touch the new shape carry on as stays.
#include <span>
#include <vector>

#include "platform/physics/Collider2D.hpp"

namespace physics {

struct PolygonColliderDef {
    /// World units in the object's space; the default is a unit square.
    std::vector<engine::Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    engine::Vector2 offset{};
    bool isTrigger = false;
    PhysicsMaterial2D material{};
};

class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(const PolygonColliderDef& def = {});

    int pathCount() const { return static_cast<int>(paths_.size()); }
    /// Grows or shrinks the path list; new paths are empty until set.
    void SetPathCount(int count);
    const std::vector<engine::Vector2>& GetPath(int index) const;
    /// Replaces path `index` (a new last path when index == pathCount). A path
    /// of fewer than 3 distinct points or more than 8 is refused (logged) and
    /// the old shape kept; returns whether it was taken.
    bool SetPath(int index, std::span<const engine::Vector2> points);

    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<std::vector<engine::Vector2>> paths_;
};

} // namespace physics
