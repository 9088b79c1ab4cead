#pragma once
// Where a collider puts its pieces when the physics layer builds it. Points
// are in the collider object's own space (offset included, before its scale);
// the layer carries them to the body's space.
#include <span>

#include "platform/engine/Vector2.hpp"

namespace physics {

class ShapeSink {
public:
    /// A convex polygon of 3 to kMaxPolygonPoints points (their convex hull is used).
    virtual void AddPolygon(std::span<const engine::Vector2> points) = 0;
    /// A circle; the radius grows with the larger of the object's scales.
    virtual void AddCircle(engine::Vector2 centre, float radius) = 0;
    /// A two-sided segment.
    virtual void AddEdge(engine::Vector2 from, engine::Vector2 to) = 0;

    static constexpr int kMaxPolygonPoints = 8;

protected:
    ~ShapeSink() = default;
};

} // namespace physics
