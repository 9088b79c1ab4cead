/*
 * Builds one edge between each two neighbouring points, moved by the offset, so 4 points give 3
 * edges.
 */
#include "platform/physics/EdgeCollider2D.hpp"

#include <string>

#include "platform/engine/Log.hpp"
#include "platform/physics/ShapeSink.hpp"

namespace physics {

EdgeCollider2D::EdgeCollider2D(const EdgeColliderDef& def) : Collider2D(def.offset, def.isTrigger, def.material) {
    SetPoints(def.points);
}

bool EdgeCollider2D::SetPoints(std::span<const engine::Vector2> points) {
    // A refused list leaves the earlier points and pieces as they were; refused in the
    // constructor, it leaves no points, and BuildShapes adds nothing.
    if (points.size() < 2) {
        engine::Log::Error("EdgeCollider2D on '" + name() + "': a line needs 2 points, got " + std::to_string(points.size()));
        return false;
    }
    points_.assign(points.begin(), points.end());
    ShapeChanged();
    return true;
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    for (size_t i = 1; i < points_.size(); ++i) sink.AddEdge(points_[i - 1] + offset(), points_[i] + offset());
}

} // namespace physics
