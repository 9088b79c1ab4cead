/*
 * Keeps a collider's outline as a list of point paths and hands each one to the shape sink as a
 * polygon. Changes go through SetPath and SetPathCount, which edit the list and then call
 * ShapeChanged. Points are stored as given; the collider's offset is added only when BuildShapes
 * reads them.
 */
#include "platform/physics/PolygonCollider2D.hpp"

#include <array>
#include <cmath>
#include <string>

#include "platform/engine/Log.hpp"
#include "platform/physics/ShapeSink.hpp"

namespace physics {
namespace {

// At least three points that are apart and not on one line.
bool HasArea(std::span<const engine::Vector2> points) {
    // Tries each pair against the first point, since neighbours may be in line with it: (0,0),
    // (1,0), (2,0), (0,1) passes at the pair (1,0), (0,1), whose cross product is 1.
    for (size_t i = 1; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const engine::Vector2 a = points[i] - points[0], b = points[j] - points[0];
            if (std::fabs(a.x * b.y - a.y * b.x) > 1e-6f) return true;
        }
    return false;
}

} // namespace

PolygonCollider2D::PolygonCollider2D(const PolygonColliderDef& def) : Collider2D(def.offset, def.isTrigger, def.material) {
    // Index 0 equals the count of the still empty list, so this appends; refused points leave the
    // collider without a path.
    SetPath(0, def.points);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    ShapeChanged();
}

const std::vector<engine::Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<engine::Vector2> kNone;
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : kNone;
}

bool PolygonCollider2D::SetPath(int index, std::span<const engine::Vector2> points) {
    if (index < 0 || index > pathCount()) {
        engine::Log::Error("PolygonCollider2D on '" + name() + "': no path " + std::to_string(index));
        return false;
    }
    // The upper limit also protects BuildShapes, which copies a path into an array of that fixed
    // size.
    if (points.size() < 3 || points.size() > static_cast<size_t>(ShapeSink::kMaxPolygonPoints) || !HasArea(points)) {
        engine::Log::Error("PolygonCollider2D on '" + name() + "': a path needs 3 to 8 points enclosing an area, got " +
                           std::to_string(points.size()));
        return false;
    }
    if (index == pathCount()) paths_.emplace_back();
    paths_[static_cast<size_t>(index)].assign(points.begin(), points.end());
    ShapeChanged();
    return true;
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    std::array<engine::Vector2, ShapeSink::kMaxPolygonPoints> moved;
    for (const auto& path : paths_) {
        // Paths added by SetPathCount stay empty until SetPath fills them.
        if (path.size() < 3) continue;
        for (size_t i = 0; i < path.size(); ++i) moved[i] = path[i] + offset();
        sink.AddPolygon(std::span<const engine::Vector2>(moved.data(), path.size()));
    }
}

} // namespace physics
