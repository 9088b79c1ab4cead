#pragma once
// Straight-line steps toward a point, shared by the movers of this area.
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace behaviour {

/// `current` moved toward `target` by at most `maxStep`; exactly `target` once within reach.
inline engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxStep) {
    const engine::Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxStep || distance == 0.0f) return target;
    return current + delta / distance * maxStep;
}

inline engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxStep) {
    const engine::Vector3 moved = MoveTowards(engine::Vector3{current.x, current.y, 0}, {target.x, target.y, 0}, maxStep);
    return {moved.x, moved.y};
}

} // namespace behaviour
