#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own
// rectangle when none is set). The normalised position is 0 at the left or
// bottom end of the content and 1 at the right or top end.
//
// Movement: Unrestricted lets the content go anywhere; Clamped keeps it
// inside the viewport (a content smaller than the viewport does not move);
// Elastic lets a drag pull it past the edges with growing resistance and
// springs it back over about `elasticity` seconds after release. After a
// release the content keeps its speed (inertia) and slows by
// decelerationRate per second; the velocity becomes exactly zero once below
// one unit per second, when it meets a clamped edge, or on StopMovement.
// A touch on the view stops a fling. The late update moves the content (on
// unscaled time) and runs onValueChanged with the normalised position in each
// frame in which the content or the bounds changed.
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/PointerEventFilter.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public engine::Component, public PointerEventFilter {
public:
    /// What scrolls: a child of the viewport, usually with a layout group
    /// and a content size fitter.
    engine::Handle<RectTransform> content;
    /// The visible window; the scroll view's own rectangle when empty.
    engine::Handle<RectTransform> viewport;
    /// The axes that scroll.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic spring-back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed kept after one second.
    float decelerationRate = 0.135f;
    /// Runs with the normalised position (see the header comment).
    Event<engine::Vector2> onValueChanged;

    /// 0 to 1 on each axis (outside while an elastic pull overshoots).
    engine::Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(engine::Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    /// Moves the content at once and stops its motion on that axis;
    /// not-a-number counts as 0.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    /// Content units per second.
    /// Moves the content the least distance that brings `target` (a
    /// descendant of the content) inside the view on the scrolling axes, as a
    /// person scrolls to what they want to tap; stops a fling.
    void ScrollIntoView(const RectTransform* target);
    /// Moves the content so that `target` sits as near the view's centre as
    /// the content's ends allow; stops a fling.
    void CentreInView(const RectTransform* target);

    engine::Vector2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    /// A pointer is dragging the content.
    bool isDragging() const { return dragging_; }

    bool HandlesPointer() const override { return true; }
    unsigned HandledPointerEvents() const override { return PointerEvents::Drag; }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override { velocity_ = {}; }
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        engine::Vector2 min, max;
        engine::Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    bool UpdateBounds(Bounds& view, Bounds& contentBounds) const;
    engine::Vector2 CalculateOffset(const Bounds& view, const Bounds& contentBounds, engine::Vector2 canvasDelta) const;
    engine::Vector2 ParentScale() const;
    engine::Vector2 ToCanvas(engine::Vector2 anchoredDelta) const;
    engine::Vector2 ToAnchored(engine::Vector2 canvasDelta) const;
    bool PointerToCanvas(engine::Vector2 screen, engine::Vector2& out) const;
    void SetContentAnchoredPosition(engine::Vector2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void UpdatePrevData();

    engine::Vector2 velocity_;
    bool dragging_ = false;
    engine::Vector2 pointerStart_;
    engine::Vector2 contentStartPosition_;
    engine::Vector2 prevPosition_;
    Bounds prevView_{}, prevContent_{};
};

} // namespace ui
