#pragma once
// Press feedback: a press shrinks the control to 90 % and a release grows it
// back, each in 0.025 s of unscaled time (so it also runs in a paused match).
// The depth axis stays 1. Its per-frame work (the component's enabled flag)
// runs only while it is animating.
#include "client/behaviour/BUTTON_STATE.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

namespace ui {
class Selectable;
}

class ButtonPressAnimation : public engine::Component {
public:
    float _crrScale = 1.0f;
    engine::Vector3 _vScale{1, 1, 1};
    BUTTON_STATE _buttonState = BUTTON_STATE::IDDLE;

    /// Starts shrinking from full size.
    void PressDown();
    /// Starts growing from 90 %, whatever size the press reached.
    void PressUp();
    /// A pointer pressed, or released, `control`: the feedback follows while
    /// the control is interactable.
    void FollowPress(const ui::Selectable* control);
    void FollowRelease(const ui::Selectable* control);

    void Update() override;

private:
    void ApplyScale(float scale);
};
