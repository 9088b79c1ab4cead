/*
 * Moves the footer towards `_target` each frame; the two Move methods set that target and switch
 * the component on, and Update switches it off on arrival.
 */
#include "client/menu/FooterMovement.hpp"

#include "platform/engine/Time.hpp"
#include "platform/ui/RectTransform.hpp"

void FooterMovement::Awake() {
    if (!instance) instance = this;
}

void FooterMovement::Start() {
    if (_thisTransform) _target = _thisTransform->anchoredPosition;
    SetEnabled(false);
}

void FooterMovement::MoveFooterUp() {
    _target = {0, 90};
    SetEnabled(true);
}

void FooterMovement::MoveFooterDown() {
    _target = {0, -130};
    SetEnabled(true);
}

void FooterMovement::Update() {
    if (!_thisTransform) return;
    const engine::Vector2 now = _thisTransform->anchoredPosition;
    const engine::Vector2 delta = _target - now;
    const float step = kSpeed * engine::Time::deltaTime();
    const float distance = delta.magnitude();
    // Landing exactly when one step suffices prevents overshoot and a division by zero distance.
    // From -130 to 90 takes 0.22 s.
    _thisTransform->anchoredPosition = distance <= step ? _target : now + delta * (step / distance);
    if ((_target - _thisTransform->anchoredPosition).sqrMagnitude() < 1e-10f) SetEnabled(false);
}
