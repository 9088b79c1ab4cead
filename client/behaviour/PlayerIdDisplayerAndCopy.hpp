#pragma once
// The player's account id on the profile ("ID : " and the id), with a button
// that copies the id to the clipboard.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class PlayerIdDisplayerAndCopy : public engine::Component {
public:
    engine::Handle<ui::Text> textId;  // set in the template

    void Start() override;
    void BtnActionCopyCode();
};
