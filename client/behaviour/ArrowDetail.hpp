#pragma once
// A scroll hint: its arrow shows while the scroll view's position is above a
// limit. Bound to the scroll view's position event in the scene.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class ArrowDetail : public engine::Component {
public:
    // Set in the scene.
    engine::Handle<engine::GameObject> objArrow;
    float yPosLimit = 0.0f;

    /// Shows the arrow while the point's y is above the limit.
    void OnChangeRect(engine::Vector2 position);
    /// The same with the point's x.
    void OnChangeRectX(engine::Vector2 position);
};
