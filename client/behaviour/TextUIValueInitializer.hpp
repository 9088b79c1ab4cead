#pragma once
// A label whose text the screen that shows it sets (the raffle-key detail).
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class TextUIValueInitializer : public engine::Component {
public:
    engine::Handle<ui::Text> txtValue;  // set in the template

    void SetText(const std::string& text);
};
