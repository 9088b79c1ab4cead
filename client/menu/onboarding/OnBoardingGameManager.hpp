#pragma once
// The panel of the first match's result that leads a new player back to the
// menu, where the tour continues at its check point.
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

    void Start() override;
    /// Once: click, the way back to the menu, the panel hidden, the game step tracked.
    void BtnAction_BackToMenu();
};
