/*
 * Maps a press or drag to a value, and the value back to anchors or a fill amount. UpdateDrag
 * turns the pointer position into a share of the track and passes it through SetNormalizedValue to
 * Set, which limits, stores, redraws and notifies in that order. Setters, dragging and enabling
 * all end in Set, so they obey the same limits.
 */
#include "platform/ui/Slider.hpp"

#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/ui/Image.hpp"

namespace ui {

using engine::Mathf;
using engine::Vector2;

namespace {
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // A NaN would never compare equal to value_, so Set would take it for a change on each call;
    // minValue stands in for it.
    if (std::isnan(v)) v = minValue;
    // The limits may be given in reverse: minValue 10 and maxValue 0 clamp to the range 0 to 10.
    const float lo = minValue < maxValue ? minValue : maxValue;
    const float hi = minValue < maxValue ? maxValue : minValue;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_) {
        // Redrawn even when the value is unchanged, since the limits may have moved: 5 sits at 0.5
        // in 0 to 10 but at 0.25 in 0 to 20.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(n);
        } else {
            Vector2 aMin{0, 0}, aMax{1, 1};
            // At n = 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed.
            if (reversed()) Along(aMin, a) = 1 - n;
            else Along(aMax, a) = n;
            fill->anchorMin = aMin;
            fill->anchorMax = aMax;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        Along(aMin, a) = Along(aMax, a) = reversed() ? 1 - n : n;
        handle->anchorMin = aMin;
        handle->anchorMax = aMax;
    }
}

void Slider::UpdateDrag(const engine::PointerEventData& e) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    const engine::Rect r = area->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(e.position, local)) return;
    const float start = a == 0 ? r.x : r.y;
    // With a track starting at -100 and 200 long, no offset and a local position of 50, this gives
    // 150 / 200 = 0.75, which becomes 0.25 when reversed. Positions beyond the ends clamp to 0 or
    // 1.
    float n = Mathf::Clamp01((Along(local, a) - Along(offset_, a) - start) / length);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    offset_ = {};
    // A press on the handle keeps it where it is under the finger; elsewhere
    // the value jumps to the finger.
    if (RectTransform* h = handleRect.Get(); h && h->ContainsScreenPoint(e.position)) {
        Vector2 local;
        if (h->ScreenPointToLocalPoint(e.position, local)) {
            const engine::Rect hr = h->rect();
            // Later drags subtract this distance from the handle's centre, so the handle does not
            // jump to centre itself under the finger.
            offset_ = local - hr.center();
        }
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(engine::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

// Applies the limits and places the visuals on enabling, without running onValueChanged.
void Slider::OnEnable() { Set(value_, false); }

} // namespace ui
