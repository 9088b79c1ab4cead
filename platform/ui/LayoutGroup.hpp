#pragma once
// The base of the layout groups: they place and size their active children
// (those with a RectTransform and not ignoring layout) inside their own
// rectangle, less padding. Layout runs once per frame in the late-update
// step, for every group and content size fitter, parents before children
// (LayoutRebuilder); ForceRebuild runs it at once. Horizontal sizes are
// settled before vertical ones, so a height may depend on a width.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

/// Space inside a group's edges, canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

/// Where children sit when they do not fill the group.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public engine::Component {
public:
    RectOffset padding;
    /// Where the children sit when they leave room over.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Lays out this group's tree now.
    void ForceRebuild();

    /// What the group asks of its own parent, per axis (after CalculateLayoutInput).
    float minSize(Axis a) const { return totalMin_[Index(a)]; }
    float preferredSize(Axis a) const { return totalPreferred_[Index(a)]; }
    float flexibleSize(Axis a) const { return totalFlexible_[Index(a)]; }

    // Steps of the layout pass (LayoutRebuilder).
    void CollectChildren();
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    virtual void CalculateLayoutInput(Axis axis) = 0;
    virtual void SetLayout(Axis axis) = 0;

    ~LayoutGroup() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    static int Index(Axis a) { return a == Axis::Horizontal ? 0 : 1; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    /// 0, 0.5 or 1 along the axis (on the vertical axis 0 is the top).
    float GetAlignmentOnAxis(Axis axis) const;
    /// Padding before the children plus the alignment's share of the surplus.
    float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    /// Places a child `pos` from the left or top edge, sized or not.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
    engine::Vector2 ownSize() const;

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace ui
