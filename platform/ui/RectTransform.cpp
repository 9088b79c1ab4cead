/*
 * Works out where a UI object sits on its root canvas by walking its transform's parents, and
 * converts that between canvas, screen, world and local space. FrameOf does the walk and the other
 * queries read its result, so nothing is cached and a changed anchor, pivot or parent shows on the
 * next call. The setters work backwards from a wanted edge, size or position to sizeDelta and
 * anchoredPosition.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

RectTransform* RectTransform::Of(const engine::GameObject* go) { return go ? go->GetComponent<RectTransform>() : nullptr; }

RectFrame RectTransform::FrameOf(const engine::Transform* t) {
    if (!t) return {};
    const engine::GameObject* go = t->gameObject();
    const RectTransform* rt = Of(go);
    const Vector2 scale{t->localScale.x, t->localScale.y};
    if (const engine::Transform* parent = t->parent()) {
        const RectFrame pf = FrameOf(parent);
        // Only the topmost canvas supplies the root frame. A canvas below another one is placed
        // like an ordinary rectangle.
        if (!pf.canvas)
            if (const Canvas* c = go->GetComponent<Canvas>()) return c->RootFrame();
        // Without a RectTransform the parent's frame passes through unchanged, so this object's
        // own scale is ignored too.
        return rt ? pf.Child(*rt, scale) : pf;
    }
    if (const Canvas* c = go->GetComponent<Canvas>()) return c->RootFrame();
    RectFrame f;
    if (rt) {
        f.pivotPoint = rt->anchoredPosition;
        f.scale = scale;
        f.size = rt->sizeDelta;
        f.pivot = rt->pivot;
    }
    return f;
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // The upper-right corner stays put: the size gives up d and the pivot takes its share of the
    // move. With pivot 0.5, size 100 and position 0, moving the minimum from -50 to -30 gives size
    // 80 and position 10, so the maximum is still 50.
    const Vector2 d = value - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 d = value - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vector2{d.x * pivot.x, d.y * pivot.y};
}

RectFrame RectTransform::Frame() const { return FrameOf(transform()); }

Rect RectTransform::rect() const {
    const RectFrame f = Frame();
    return {-f.pivot.x * f.size.x, -f.pivot.y * f.size.y, f.size.x, f.size.y};
}

Rect RectTransform::WorldRect() const { return Frame().ToRect(); }

Rect RectTransform::ScreenRect() const { return Frame().ToScreenRect(); }

Vector2 RectTransform::ScreenPosition() const {
    const RectFrame f = Frame();
    return f.canvas ? f.canvas->CanvasToScreen(f.pivotPoint) : f.pivotPoint;
}

Vector3 RectTransform::WorldPosition() const {
    const RectFrame f = Frame();
    return f.canvas ? f.canvas->CanvasToWorld(f.pivotPoint) : Vector3(f.pivotPoint);
}

void RectTransform::SetWorldPosition(Vector3 world) {
    const RectFrame f = Frame();
    const Vector2 target = f.canvas ? f.canvas->WorldToCanvas(world) : Vector2(world);
    // Move the pivot by the difference, in the parent's units.
    const RectFrame pf = FrameOf(transform()->parent());
    // Both points go through the same parent frame, so its origin cancels out and the anchors need
    // no handling.
    const Vector2 now = pf.CanvasToLocal(f.pivotPoint);
    const Vector2 wanted = pf.CanvasToLocal(target);
    anchoredPosition += wanted - now;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    const RectFrame f = Frame();
    Vector2 c = screen;
    // Without a canvas the screen point is used as it is.
    if (f.canvas && !f.canvas->ScreenToCanvas(screen, c)) {
        local = {};
        return false;
    }
    local = f.CanvasToLocal(c);
    return true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // With a parent 400 wide and anchors at 0 and 1, a size of 300 needs a sizeDelta of -100.
    const Vector2 parentSize = FrameOf(transform()->parent()).size;
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    float& aMin = vertical ? anchorMin.y : anchorMin.x;
    float& aMax = vertical ? anchorMax.y : anchorMax.x;
    float& sd = vertical ? sizeDelta.y : sizeDelta.x;
    float& pos = vertical ? anchoredPosition.y : anchoredPosition.x;
    const float p = vertical ? pivot.y : pivot.x;
    aMin = aMax = anchor;
    sd = size;
    // With inset 10, size 100 and pivot 0.5 the pivot lands at 60 from a left edge, or at -60 from
    // a right one.
    pos = fromEnd ? -inset - size * (1 - p) : inset + size * p;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

RectTransform* RectTransform::parentRect() const {
    const engine::Transform* parent = transform()->parent();
    return parent ? Of(parent->gameObject()) : nullptr;
}

} // namespace ui
