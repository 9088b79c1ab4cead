/*
 * Scales a control down and back up in a small state machine stepped by Update. PressDown and
 * PressUp set the starting scale, the state and the enabled flag; Update moves the scale, clamps
 * it at the end and falls back to rest. The next Update then switches the component off.
 */
#include "client/behaviour/ButtonPressAnimation.hpp"

#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/Selectable.hpp"

namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kSpeed = 4.0f;  // scale per second
} // namespace

void ButtonPressAnimation::PressDown() {
    _crrScale = 1.0f;
    ApplyScale(_crrScale);
    _buttonState = BUTTON_STATE::DOWN;
    SetEnabled(true);
}

void ButtonPressAnimation::PressUp() {
    _crrScale = kPressedScale;
    ApplyScale(_crrScale);
    _buttonState = BUTTON_STATE::UP;
    SetEnabled(true);
}

void ButtonPressAnimation::FollowPress(const ui::Selectable* control) {
    if (control && control->interactable) PressDown();
}

void ButtonPressAnimation::FollowRelease(const ui::Selectable* control) {
    if (control && control->interactable) PressUp();
}

void ButtonPressAnimation::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    switch (_buttonState) {
    case BUTTON_STATE::UP:
        // From 0.9 at 0.016 s a frame: 0.964, then 1.028, which is set back to 1.
        _crrScale += kSpeed * dt;
        ApplyScale(_crrScale);
        if (_crrScale >= 1.0f) {
            ApplyScale(1.0f);
            _buttonState = BUTTON_STATE::IDDLE;
        }
        break;
    case BUTTON_STATE::DOWN:
        _crrScale -= kSpeed * dt;
        ApplyScale(_crrScale);
        // A long frame can overshoot, so the end is tested with <= and the exact pressed scale
        // applied.
        if (_crrScale <= kPressedScale) {
            ApplyScale(kPressedScale);
            _buttonState = BUTTON_STATE::IDDLE;
        }
        break;
    case BUTTON_STATE::IDDLE: SetEnabled(false); break;
    }
}

void ButtonPressAnimation::ApplyScale(float scale) {
    _vScale = {scale, scale, 1.0f};
    transform()->localScale = _vScale;
}
