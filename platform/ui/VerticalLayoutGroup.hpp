#pragma once
// Children in a column, top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace ui {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace ui
