#pragma once
// Sizes a UI object asks of the layout group it sits in. A negative value
// leaves that size to the object's other parts (a text's preferred size, a
// nested group's). Sizes in canvas units; flexible sizes are shares of the
// space left over.
#include "platform/engine/Component.hpp"

namespace ui {

class LayoutElement final : public engine::Component {
public:
    /// Left out of its parent's layout altogether.
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    /// Wins over the other sources (which have priority 0).
    int layoutPriority = 1;
};

} // namespace ui
