#pragma once
// Press feedback for a button: its ButtonPressAnimation follows the pointer
// while the button is interactable.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ButtonPressAnimation;
namespace ui {
class Button;
}

class ButtonAnimation : public engine::Component {
public:
    engine::Handle<ButtonPressAnimation> _theAnim;  // found on start, on the same object
    engine::Handle<ui::Button> _theButton;          // found on start, on the same object
    /// The delayed call that ends PlayFullAnimation.
    std::string _mtdUp = "PressUp";
    bool _onAnim = false;

    ButtonAnimation();
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    /// A whole press and release, 0.1 s of game time apart; ignored while one runs.
    void PlayFullAnimation();
    /// The release of PlayFullAnimation.
    void PressUp();
};
