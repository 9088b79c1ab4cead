#pragma once
// The sizes a UI object offers to layout: from its LayoutElement, its layout
// group and its text. The source with the highest priority that sets a value
// wins; among equals the largest value.
#include "platform/ui/RectTransform.hpp"

namespace ui {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, Axis axis);
    /// Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rt, Axis axis);
    static float GetFlexibleSize(const RectTransform& rt, Axis axis);
    /// True when a LayoutElement on it says ignoreLayout.
    static bool IsIgnored(const RectTransform& rt);
};

} // namespace ui
