#pragma once
// Where a UI rectangle sits, in the units of its root canvas: the value the
// layout, the event system and the desktop renderer share. Rotation is not
// part of it: a UI object's z rotation turns its drawing only.
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {

class Canvas;
class RectTransform;

struct RectFrame {
    /// The pivot, in canvas units from the root canvas's lower-left corner.
    engine::Vector2 pivotPoint;
    /// Product of the local scales from the root canvas down to this object.
    engine::Vector2 scale{1, 1};
    /// The rectangle's own size (RectTransform::rect), before scale.
    engine::Vector2 size;
    engine::Vector2 pivot{0.5f, 0.5f};
    /// The root canvas; null when the object is under none.
    const Canvas* canvas = nullptr;

    /// The rectangle in canvas units (x, y its lower-left corner).
    engine::Rect ToRect() const;
    /// The rectangle in screen pixels.
    engine::Rect ToScreenRect() const;
    /// A point of the object's local space (origin at the pivot) in canvas units.
    engine::Vector2 LocalToCanvas(engine::Vector2 local) const {
        return {pivotPoint.x + local.x * scale.x, pivotPoint.y + local.y * scale.y};
    }
    /// The inverse; a zero scale maps to the pivot.
    engine::Vector2 CanvasToLocal(engine::Vector2 c) const;
    /// The frame of `child`, whose transform has `childScale`, inside this one.
    RectFrame Child(const RectTransform& child, engine::Vector2 childScale) const;
};

} // namespace ui
