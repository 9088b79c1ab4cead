#pragma once
// What pointer callbacks receive.
#include "platform/engine/Vector2.hpp"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;          // 0 for the mouse or first touch
    Vector2 position;           // screen pixels, origin bottom-left
    Vector2 pressPosition;
    Vector2 delta;              // since the last pointer event of this pointer
    GameObject* pointerPress = nullptr;
    bool used = false;          // set by a handler that consumed the event
};

} // namespace engine
