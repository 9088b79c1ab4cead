/*
 * Passes pointer presses and releases on to the press animation, and can also play a whole press
 * without a pointer. Both handles are found in Start; until then the calls do nothing.
 */
#include "client/behaviour/ButtonAnimation.hpp"

#include "client/behaviour/ButtonPressAnimation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"

namespace {
constexpr float kFullPressSeconds = 0.1f;
}

// The name must equal _mtdUp, by which PlayFullAnimation schedules the release.
ButtonAnimation::ButtonAnimation() { DefineInvokable("PressUp", [this] { PressUp(); }); }

void ButtonAnimation::Start() {
    _theAnim = GetComponent<ButtonPressAnimation>();
    _theButton = GetComponent<ui::Button>();
}

void ButtonAnimation::OnPointerDown(engine::PointerEventData&) {
    if (_theAnim) _theAnim->FollowPress(_theButton.Get());
}

void ButtonAnimation::OnPointerUp(engine::PointerEventData&) {
    if (_theAnim) _theAnim->FollowRelease(_theButton.Get());
}

void ButtonAnimation::PlayFullAnimation() {
    if (_onAnim || !_theAnim) return;
    // Cleared in PressUp; until then further calls are ignored.
    _onAnim = true;
    _theAnim->PressDown();
    Invoke(_mtdUp, kFullPressSeconds);
}

void ButtonAnimation::PressUp() {
    _onAnim = false;
    if (_theAnim) _theAnim->PressUp();
}
