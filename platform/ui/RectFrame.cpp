/*
 * Works out where nested rectangles land on the canvas. Child derives a frame from its parent's,
 * carrying the pivot position, the accumulated scale and the unscaled size; ToRect and
 * ToScreenRect turn a frame into an actual rectangle.
 */
#include "platform/ui/RectFrame.hpp"

#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

using engine::Vector2;

engine::Rect RectFrame::ToRect() const {
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    // Width 40 with pivot 0.5 at 100 and scale -1 gives w = -40 and x = 120; the flip below then
    // yields x = 80 and w = 40.
    float x = pivotPoint.x - pivot.x * w;
    float y = pivotPoint.y - pivot.y * h;
    // A negative scale mirrors the rectangle; keep width and height positive.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, w, h};
}

engine::Rect RectFrame::ToScreenRect() const {
    const engine::Rect r = ToRect();
    if (!canvas) return r;
    const Vector2 a = canvas->CanvasToScreen({r.x, r.y});
    const Vector2 b = canvas->CanvasToScreen({r.xMax(), r.yMax()});
    // The corners are sorted per axis, so the size stays positive even if the mapping turns an
    // axis over.
    const float x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    return {x0, y0, (a.x < b.x ? b.x : a.x) - x0, (a.y < b.y ? b.y : a.y) - y0};
}

Vector2 RectFrame::CanvasToLocal(Vector2 c) const {
    // A zero scale cannot be divided out, so that axis yields 0.
    return {scale.x != 0 ? (c.x - pivotPoint.x) / scale.x : 0.0f, scale.y != 0 ? (c.y - pivotPoint.y) / scale.y : 0.0f};
}

RectFrame RectFrame::Child(const RectTransform& child, Vector2 childScale) const {
    const Vector2 anchorSpan = child.anchorMax - child.anchorMin;
    const Vector2 anchorRef{child.anchorMin.x + anchorSpan.x * child.pivot.x, child.anchorMin.y + anchorSpan.y * child.pivot.y};
    const Vector2 local{size.x * (anchorRef.x - pivot.x) + child.anchoredPosition.x,
                        size.y * (anchorRef.y - pivot.y) + child.anchoredPosition.y};
    RectFrame out;
    out.pivotPoint = LocalToCanvas(local);
    out.scale = {scale.x * childScale.x, scale.y * childScale.y};
    // A parent width of 200 with anchors 0 to 1 and sizeDelta -20 gives 180; with equal anchors,
    // sizeDelta is the whole size.
    out.size = {size.x * anchorSpan.x + child.sizeDelta.x, size.y * anchorSpan.y + child.sizeDelta.y};
    out.pivot = child.pivot;
    out.canvas = canvas;
    return out;
}

} // namespace ui
