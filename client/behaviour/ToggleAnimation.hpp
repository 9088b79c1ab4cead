#pragma once
// Press feedback for a toggle: its ButtonPressAnimation follows the pointer
// while the toggle is interactable.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ButtonPressAnimation;
namespace ui {
class Toggle;
}

class ToggleAnimation : public engine::Component {
public:
    engine::Handle<ButtonPressAnimation> _theAnim;  // found on start, on the same object
    engine::Handle<ui::Toggle> _theToggle;          // found on start, on the same object

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
