#pragma once
// A closable banner panel; its close button releases it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
}

class MyChipsBannerAdsDisplayer : public engine::Component {
public:
    engine::Handle<ui::Button> buttonClose;

    void Awake() override;
    void ButtonActionClose();
};
