#pragma once
// Scroll hints on both ends of a horizontal list: the left arrow shows while
// the position is above its limit, the right one while it is at or below its
// own. Bound to the scroll view's position event in the scene.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class ArrowDetailDouble : public engine::Component {
public:
    // Set in the scene.
    engine::Handle<engine::GameObject> objArrowLeft;
    float leftLimit = 0.0f;
    engine::Handle<engine::GameObject> objArrowRight;
    float rightLimit = 1.0f;

    void OnChangeRect(engine::Vector2 position);
};
