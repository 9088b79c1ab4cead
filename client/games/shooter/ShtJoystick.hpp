#pragma once
// The floating on-screen stick, used twice (move and aim): the background
// jumps under the finger, dragging deflects the handle, and `input` is the
// stick's direction (unit length or zero). The event system tracks each
// touch on its own, so both sticks and the buttons work at once.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {
class RectTransform;
class Canvas;
}

class ShtJoystick : public engine::Component {
public:
    bool resetOnUp = true;
    engine::Handle<ui::RectTransform> background, handle, baseRect;
    engine::Handle<ui::Canvas> canvas;

    engine::Vector2 input{};
    bool isPointerDown = false;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    /// The squared raw deflection: 1 at the rim, more beyond.
    float sqrMagni() const { return _sqrMagni; }

private:
    engine::Vector2 _radius{};
    engine::Vector2 _joyPos{};
    engine::Vector2 _defaultPos{};
    float _sqrMagni = 0.0f;
};
