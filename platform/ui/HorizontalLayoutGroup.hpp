#pragma once
// Children in a row, left to right.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace ui {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace ui
