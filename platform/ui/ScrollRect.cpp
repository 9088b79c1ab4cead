/*
 * Moves a content rectangle behind a view by dragging, inertia and spring-back, and reports when
 * its position or the bounds change. Limits are compared in canvas units, while anchoredPosition
 * and velocity_ are in the units of the content's parent, so values pass through ToCanvas and
 * ToAnchored on the way. OnBeginDrag stores the starting points, OnDrag places the content from
 * them, and LateUpdate measures speed during the drag and carries on the motion after it. The
 * previous-state fields belong to LateUpdate's change test and are refreshed on enabling and after
 * each change.
 */
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/LayoutRebuilder.hpp"

namespace ui {

using engine::Mathf;
using engine::Vector2;

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance that grows with the pull and stays below the view size: in a view of 100, a pull of
// 100 gives 100 * (1 - 1 / 1.55), about 35. The sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * Mathf::Sign(overStretching);
}

// One step of a critically damped spring. velocity is read and written, so the caller must keep it
// between frames; the factor e approximates exp(-x), which keeps long frames stable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = smoothTime < 0.0001f ? 0.0001f : smoothTime;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that reaches or passes the target lands on it with zero velocity, so the content does
    // not swing around the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}
} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

// The scale between the content's anchoredPosition and canvas units comes from its parent; the
// content's own scale does not affect its position.
Vector2 ScrollRect::ParentScale() const {
    const RectTransform* c = content.Get();
    if (!c) return {1, 1};
    return RectTransform::FrameOf(c->transform()->parent()).scale;
}

Vector2 ScrollRect::ToCanvas(Vector2 d) const {
    const Vector2 s = ParentScale();
    return {d.x * s.x, d.y * s.y};
}

Vector2 ScrollRect::ToAnchored(Vector2 d) const {
    const Vector2 s = ParentScale();
    // An axis scaled to zero gives no movement instead of a division by zero.
    return {s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f};
}

// On false the outputs are left as they were.
bool ScrollRect::UpdateBounds(Bounds& view, Bounds& cb) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v) return false;
    const engine::Rect vr = v->WorldRect();
    const engine::Rect cr = c->WorldRect();
    view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    Vector2 size{cr.width, cr.height};
    Vector2 center = cr.center();
    // A content smaller than the view counts as the view's size, kept about
    // its pivot, so that it cannot move inside the view.
    const Vector2 excess = view.size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (At(excess, axis) > 0) {
            // A content at 0 to 40 with pivot 0 in a view of 0 to 100 has excess 60, so its centre
            // moves from 20 to 50 and it counts as 0 to 100.
            At(center, axis) -= At(excess, axis) * (At(c->pivot, axis) - 0.5f);
            At(size, axis) = At(view.size(), axis);
        }
    cb = {center - size * 0.5f, center + size * 0.5f};
    return true;
}

// The correction that brings the content back to the view's edge after a move by delta; zero
// within limits. With a view of 0 to 100 and content from -150 to 50 it is 50. UpdateBounds makes
// the content at least as large as the view, so both ends cannot have a gap at once.
Vector2 ScrollRect::CalculateOffset(const Bounds& view, const Bounds& cb, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        const float min = At(cb.min, axis) + At(delta, axis);
        const float max = At(cb.max, axis) + At(delta, axis);
        const float maxOffset = At(view.max, axis) - max;
        const float minOffset = At(view.min, axis) - min;
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

bool ScrollRect::PointerToCanvas(Vector2 screen, Vector2& out) const {
    const RectTransform* v = viewRect();
    const Canvas* canvas = v ? v->Frame().canvas : nullptr;
    if (!canvas) {
        out = screen;
        return true;
    }
    return canvas->ScreenToCanvas(screen, out);
}

void ScrollRect::ScrollIntoView(const RectTransform* target) {
    RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v || !target) return;
    const engine::Rect vr = v->WorldRect();
    const engine::Rect tr = target->WorldRect();
    // The start edge wins for a target larger than the view.
    auto shiftOn = [](float tMin, float tMax, float vMin, float vMax) {
        if (tMin < vMin || tMax - tMin > vMax - vMin) return vMin - tMin;
        if (tMax > vMax) return vMax - tMax;
        return 0.0f;
    };
    const Vector2 shift{horizontal ? shiftOn(tr.x, tr.xMax(), vr.x, vr.xMax()) : 0.0f,
                        vertical ? shiftOn(tr.y, tr.yMax(), vr.y, vr.yMax()) : 0.0f};
    // A target already in view leaves any motion running.
    if (shift.x == 0.0f && shift.y == 0.0f) return;
    StopMovement();
    SetContentAnchoredPosition(c->anchoredPosition + ToAnchored(shift));
}

void ScrollRect::CentreInView(const RectTransform* target) {
    RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (!c || !v || !target) return;
    const Vector2 shift = v->WorldRect().center() - target->WorldRect().center();
    StopMovement();
    SetContentAnchoredPosition(c->anchoredPosition + ToAnchored({horizontal ? shift.x : 0.0f, vertical ? shift.y : 0.0f}));
    // No further than the content's ends.
    for (int axis = 0; axis < 2; ++axis)
        if ((axis == 0 ? horizontal : vertical) && (NormalizedOn(axis) < 0 || NormalizedOn(axis) > 1))
            SetNormalizedOn(axis, std::clamp(NormalizedOn(axis), 0.0f, 1.0f));
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

// 0 puts the content's lower or left end at the view's, 1 the opposite ends. A view of 0 to 100
// over content from -50 to 250 gives 50 / 200 = 0.25. The result is not clamped, so overscroll
// falls outside 0 to 1.
float ScrollRect::NormalizedOn(int axis) const {
    Bounds view, cb;
    if (!UpdateBounds(view, cb)) return 0;
    const float cs = At(cb.size(), axis), vs = At(view.size(), axis);
    // Nothing is hidden, so there is no range to divide by.
    if (cs <= vs || Mathf::Approximately(cs, vs)) return At(view.min, axis) > At(cb.min, axis) ? 1.0f : 0.0f;
    return (At(view.min, axis) - At(cb.min, axis)) / (cs - vs);
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    if (std::isnan(value)) value = 0;
    RectTransform* c = content.Get();
    Bounds view, cb;
    if (!c || !UpdateBounds(view, cb)) return;
    const float hidden = At(cb.size(), axis) - At(view.size(), axis);
    // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's minimum 50 below the
    // view's.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 delta;
    At(delta, axis) = wantedMin - At(cb.min, axis);
    const Vector2 move = ToAnchored(delta);
    if (std::fabs(At(move, axis)) > 0.01f) {
        // Written directly, so this also moves an axis on which scrolling is switched off.
        At(c->anchoredPosition, axis) += At(move, axis);
        At(velocity_, axis) = 0;
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOn(0, p.x);
    SetNormalizedOn(1, p.y);
}

void ScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !c) return;
    // If the point cannot be converted, no drag starts.
    if (!PointerToCanvas(e.position, pointerStart_)) return;
    contentStartPosition_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(engine::PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !isActiveAndEnabled() || !c) return;
    Vector2 pointer;
    if (!PointerToCanvas(e.position, pointer)) return;
    Bounds view, cb;
    if (!UpdateBounds(view, cb)) return;
    // Measured from the drag's start and not added up per event, so rounding and edge corrections
    // do not build up.
    Vector2 position = contentStartPosition_ + ToAnchored(pointer - pointerStart_);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position.
    const Vector2 offsetCanvas = CalculateOffset(view, cb, ToCanvas(position - c->anchoredPosition));
    position += ToAnchored(offsetCanvas);
    if (movementType == MovementType::Elastic) {
        Vector2 rubber;
        for (int axis = 0; axis < 2; ++axis)
            if (At(offsetCanvas, axis) != 0) At(rubber, axis) = RubberDelta(At(offsetCanvas, axis), At(view.size(), axis));
        // The line above put the content back at the edge; this lets it out again by the damped
        // part. A pull of 100 past the edge in a view of 100 shows as about 35.
        position -= ToAnchored(rubber);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so that LateUpdate can let the content glide on.
void ScrollRect::OnEndDrag(engine::PointerEventData& e) { dragging_ = false; }

void ScrollRect::OnEnable() { UpdatePrevData(); }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::UpdatePrevData() {
    if (const RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition;
    UpdateBounds(prevView_, prevContent_);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // The content's size may come from this frame's layout.
    LayoutRebuilder::EnsureFramePass();
    Bounds view, cb;
    if (!UpdateBounds(view, cb)) return;
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 offset = ToAnchored(CalculateOffset(view, cb, {}));
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0) {
        Vector2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            if (axis == 0 ? !horizontal : !vertical) {
                v = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float current = At(c->anchoredPosition, axis);
                // Past an edge the spring takes the place of inertia, starting from the speed the
                // content already has.
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // with 0.1, a tenth remains. Speeds under 1 unit per second are cut to zero, or
                // the decay would never end.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vector2 clamp = ToAnchored(CalculateOffset(view, cb, ToCanvas(position - c->anchoredPosition)));
            position += clamp;
            // Meeting an edge ends the motion on that axis.
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Needs the position from the last recorded change, so it must come before UpdatePrevData
        // below. Blending evens out jerky input: at 0.02 seconds a frame, a fifth of the new speed
        // is taken in.
        const Vector2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    Bounds nowView, nowContent;
    UpdateBounds(nowView, nowContent);
    if (nowView != prevView_ || nowContent != prevContent_ || c->anchoredPosition != prevPosition_) {
        // Stored before listeners run, so a move made by a listener is noticed on the next frame.
        UpdatePrevData();
        onValueChanged.Invoke(normalizedPosition());
    }
}

} // namespace ui
