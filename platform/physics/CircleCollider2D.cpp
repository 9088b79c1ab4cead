#include "platform/physics/CircleCollider2D.hpp"

#include "platform/physics/ShapeSink.hpp"

namespace physics {

CircleCollider2D::CircleCollider2D(const CircleColliderSpec& spec)
    : Collider2D(spec.offset, spec.isTrigger, spec.material), radius_(spec.radius) {}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.AddCircle(offset(), radius_); }

} // namespace physics
