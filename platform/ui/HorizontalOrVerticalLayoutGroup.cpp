/*
 * Measures and places children in a single row or column, with vertical_ telling which.
 * CalculateLayoutInput adds up the children's sizes along the group's direction and takes the
 * largest across it. SetLayout reads those totals back through minSize, preferredSize and
 * flexibleSize, so it needs the calculation for the same axis to have run first. GetChildSizes
 * supplies both with the same figures, which keeps the totals consistent with the placement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "platform/engine/Mathf.hpp"
#include "platform/ui/LayoutUtility.hpp"

namespace ui {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = axis == Axis::Horizontal ? child.sizeDelta.x : child.sizeDelta.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to children the group doesn't resize as well: they get a share of the surplus as
    // room around them.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    const bool h = axis == Axis::Horizontal;
    const float combinedPadding = static_cast<float>(h ? padding.horizontal() : padding.vertical());
    const bool controlSize = h ? childControlWidth : childControlHeight;
    const bool forceExpand = h ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // Across the group's own direction the largest child counts, along it the sum.
    const bool alongOtherAxis = vertical_ == h;
    for (const RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off. Three children of 50
    // with spacing 10 and padding 20 total 20 + 180 - 10 = 190. An empty group added no gap and
    // keeps its padding alone.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below the minimum when a child's own sizes are the wrong way
    // round, so the range SetLayout interpolates over is never negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const bool h = axis == Axis::Horizontal;
    const engine::Vector2 own = ownSize();
    const float size = h ? own.x : own.y;
    const bool controlSize = h ? childControlWidth : childControlHeight;
    const bool forceExpand = h ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ == h;
    const float combinedPadding = static_cast<float>(h ? padding.horizontal() : padding.vertical());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size. With
            // size 200, padding 20 and preferred 50, that is 180 or 50. The minimum wins even when
            // it doesn't fit.
            const float required = engine::Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = h ? child->sizeDelta.x : child->sizeDelta.y;
                // The child keeps its size and is aligned within its slot: 50 in a slot of 180 at
                // alignment 0.5 moves by 65.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(h ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    const float totalPreferred = preferredSize(axis);
    const float totalMin = minSize(axis);
    const float totalFlexible = flexibleSize(axis);
    const float surplus = size - totalPreferred;
    // Surplus either shifts the whole block by the alignment, when no child is flexible, or is
    // shared out: 90 over a total flexible size of 3 adds 30 per unit.
    if (surplus > 0) {
        if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        else if (totalFlexible > 0) itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred, all children grow by the same fraction: totals 100 and 200 in
    // a size of 150 give 0.5, so a child of 20 to 40 gets 30. Equal totals are skipped to avoid
    // dividing by zero.
    if (totalMin != totalPreferred) minMaxLerp = engine::Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    const size_t n = rectChildren_.size();
    for (size_t k = 0; k < n; ++k) {
        RectTransform* child = rectChildren_[reverseArrangement ? n - 1 - k : k];
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = engine::Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = h ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not the child's own size, so children that aren't resized still
        // spread out.
        pos += childSize + spacing;
    }
}

} // namespace ui
