/*
 * Start looks up both components once, and each pointer event then hands the toggle to the press
 * animation. Without that animation on the object, pointer events have no effect.
 */
#include "client/behaviour/ToggleAnimation.hpp"

#include "client/behaviour/ButtonPressAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

void ToggleAnimation::Start() {
    _theAnim = GetComponent<ButtonPressAnimation>();
    _theToggle = GetComponent<ui::Toggle>();
}

void ToggleAnimation::OnPointerDown(engine::PointerEventData&) {
    if (_theAnim) _theAnim->FollowPress(_theToggle.Get());
}

void ToggleAnimation::OnPointerUp(engine::PointerEventData&) {
    if (_theAnim) _theAnim->FollowRelease(_theToggle.Get());
}
