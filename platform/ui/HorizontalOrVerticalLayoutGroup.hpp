#pragma once
// A row or a column of children, `spacing` apart. With childControl* the
// group sizes the children (between their minimum and preferred sizes, plus a
// share of the surplus by flexible size); otherwise they keep their size and
// are only placed. childForceExpand* gives every child a flexible size of at
// least 1, so the children spread over the whole group.
#include "platform/ui/LayoutGroup.hpp"

namespace ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Canvas units between children.
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Lays the children out last to first.
    bool reverseArrangement = false;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void GetChildSizes(const RectTransform& child, Axis axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    bool vertical_;
};

} // namespace ui
