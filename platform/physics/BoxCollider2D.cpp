/*
 * Hands the sink a box as four corners worked out from size and offset; a new size is stored
 * before the pieces are rebuilt.
 */
#include "platform/physics/BoxCollider2D.hpp"

#include <array>

#include "platform/physics/ShapeSink.hpp"

namespace physics {

BoxCollider2D::BoxCollider2D(const BoxColliderDef& def)
    : Collider2D(def.offset, def.isTrigger, def.material), size_(def.size) {}

void BoxCollider2D::SetSize(engine::Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    const engine::Vector2 h = size_ * 0.5f, o = offset();
    // Counter-clockwise from the lower left: size {2, 1} at offset {1, 0} runs from (0, -0.5) to
    // (2, 0.5).
    const std::array<engine::Vector2, 4> corners{{{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y},
                                                  {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}}};
    sink.AddPolygon(corners);
}

} // namespace physics
