#pragma once
// A value between minValue and maxValue, set by pressing or dragging along
// the slider. The fill rectangle stretches to the value and the handle sits
// on it (their anchors are set along the slider's axis).
#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    /// Stretched from the start to the value (or, for a Filled image, filled).
    engine::Handle<RectTransform> fillRect;
    /// Anchored at the value; its parent is the area a press maps onto.
    engine::Handle<RectTransform> handleRect;
    /// Where the minimum is: LeftToRight starts at the left.
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Values rounded to whole numbers (half to even).
    bool wholeNumbers = false;
    /// Runs with the new value.
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped (and rounded with wholeNumbers); notifies on a change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// 0 to 1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    /// Re-applies the limits after minValue, maxValue or wholeNumbers changed.
    void Refresh() { Set(value_, true); }

    unsigned HandledPointerEvents() const override {
        return PointerEvents::Down | PointerEvents::Up | PointerEvents::Drag;
    }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const engine::PointerEventData& e);
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f;
    engine::Vector2 offset_;
};

} // namespace ui
