#pragma once
// Lets a horizontal row inside the home tab's vertical scroll view pass
// vertical drags on to the page: a drag that first goes sideways beyond the
// dead zone belongs to the row; one that first goes up or down scrolls the
// page by the whole drag length times scrolSpeed.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {
class ScrollRect;
}

class GoldenGameSwipeControl : public engine::Component {
public:
    /// Normalised scroll per screen pixel of drag.
    float scrolSpeed = 0.001f;
    engine::Handle<ui::ScrollRect> mainScrol;

    engine::Vector2 _startTouchPos, _crrPos, _distance;
    float _sizeDistance = 0.0f;
    float _baseSize = 0.0f;
    bool _stopTouch = false;
    bool _isVertical = false;
    /// Screen pixels.
    float _swipeRange = 25.0f;

    void Update() override;

private:
    void Press(engine::Vector2 position);
    void Release();
    void Move(engine::Vector2 position);
};
