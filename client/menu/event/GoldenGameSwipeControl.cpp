/*
 * Uses the first touch to scroll mainScrol vertically unless the drag has been given to the
 * horizontal row. Press records the start point and scroll position, Move works from those two
 * values, and Release clears the direction flags for the next touch.
 */
#include "client/menu/event/GoldenGameSwipeControl.hpp"

#include <algorithm>

#include "platform/engine/Input.hpp"
#include "platform/ui/ScrollRect.hpp"

void GoldenGameSwipeControl::Update() {
    // The client is the Android build: the first touch drives it.
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began: Press(touch.position); break;
    case engine::TouchPhase::Ended: Release(); break;
    case engine::TouchPhase::Moved: Move(touch.position); break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled: break;
    }
}

void GoldenGameSwipeControl::Press(engine::Vector2 position) {
    _startTouchPos = _crrPos = position;
    if (mainScrol) _baseSize = mainScrol->verticalNormalizedPosition();
}

void GoldenGameSwipeControl::Release() {
    _stopTouch = false;
    _isVertical = false;
}

void GoldenGameSwipeControl::Move(engine::Vector2 position) {
    _crrPos = position;
    _distance = _crrPos - _startTouchPos;
    _sizeDistance = _distance.magnitude() * scrolSpeed;
    if (_stopTouch) return;
    if (!_isVertical && (_distance.x < -_swipeRange || _distance.x > _swipeRange)) {
        _stopTouch = true;
        return;
    }
    float next = mainScrol ? mainScrol->verticalNormalizedPosition() : 0.0f;
    // The offset is taken from the scroll position at the press, so successive moves do not add
    // up. From 0.5, a drag of 100 pixels straight up gives 100 * 0.001 = 0.1 and moves to 0.4; the
    // clamp below keeps the result between 0 and 1.
    if (_distance.y > _swipeRange) next = _baseSize - _sizeDistance;
    else if (_distance.y < -_swipeRange) next = _baseSize + _sizeDistance;
    if (mainScrol) mainScrol->SetVerticalNormalizedPosition(std::clamp(next, 0.0f, 1.0f));
    _isVertical = true;
}
