/*
 * Animates a scale between full size and kSmall at a steady speed. DoScale sets the goal and
 * switches the component on; Update switches it off on arrival, so an idle one costs no updates.
 */
#include "client/games/blockpuzzle/BlockScaler.hpp"

#include <cmath>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

void BlockScaler::DoScale(BUTTON_STATE state) {
    if (state != BUTTON_STATE::DOWN && state != BUTTON_STATE::UP) return;
    if (_crrState == state) return;
    _targetScale = state == BUTTON_STATE::DOWN ? kSmall : 1.0f;
    // Starts from the opposite end, even if the last motion was cut short.
    _crrScale = state == BUTTON_STATE::DOWN ? 1.0f : kSmall;
    _crrState = state;
    SetEnabled(true);
}

void BlockScaler::ResetScale() {
    if (!_thisTransform) _thisTransform = transform();
    _thisTransform->localScale = {1, 1, 1};
    SetEnabled(false);
}

void BlockScaler::Update() {
    if (!_thisTransform) _thisTransform = transform();
    _crrScale = engine::Mathf::MoveTowards(_crrScale, _targetScale, kSpeed * engine::Time::deltaTime());
    // Close to the goal the scale snaps to it exactly.
    if (std::fabs(_crrScale - _targetScale) < 0.01f) {
        _crrScale = _targetScale;
        SetEnabled(false);
    }
    _crrScaleVec = {_crrScale, _crrScale, _crrScale};
    _thisTransform->localScale = _crrScaleVec;
}
