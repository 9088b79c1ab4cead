#pragma once
// The player's display name on the profile, with a button that copies it to
// the clipboard.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class PlayerNameDisplayerAndCopy : public engine::Component {
public:
    engine::Handle<ui::Text> textId;  // set in the template

    void Start() override;
    void BtnActionCopyCode();
};
