#pragma once
// The panel of the first match's result that leads a new player back to the
// menu, where the tour continues at its check point. The result screen that
// creates it hands it its own exit, which also stops the wait for the outcome.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Canvas;
}

class OnBoardingGameManager : public engine::Component {
public:
    engine::Handle<ui::Canvas> canvas;
    /// Back already pressed.
    bool flag = false;
    /// The result screen's way back to the menu; it must hold handles, not
    /// pointers. Empty: straight through the loading screen.
    std::function<void()> backToMenu;

    void Start() override;
    /// Once: click, the way back to the menu, the panel hidden, the game step tracked.
    void BtnAction_BackToMenu();
};
