/*
 * Hands the sink one circle with the unscaled radius; a new radius is stored first, because the
 * rebuild reads it back.
 */
#include "platform/physics/CircleCollider2D.hpp"

#include "platform/physics/ShapeSink.hpp"

namespace physics {

CircleCollider2D::CircleCollider2D(const CircleColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), radius_(def.radius) {}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.AddCircle(offset(), radius_); }

} // namespace physics
