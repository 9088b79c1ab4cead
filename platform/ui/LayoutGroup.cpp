/*
 * Supplies what concrete layout groups share: the list of children to arrange, the stored size
 * totals and the arithmetic that places a child. LayoutRebuilder drives it, calling
 * CollectChildren before CalculateLayoutInput and SetLayout on each axis, while enabling,
 * disabling and destruction keep its registration there current.
 */
#include "platform/ui/LayoutGroup.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/LayoutRebuilder.hpp"
#include "platform/ui/LayoutUtility.hpp"

namespace ui {

void LayoutGroup::ForceRebuild() { LayoutRebuilder::Rebuild(gameObject()); }

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->activeInHierarchy() || go->isDestroyPending()) continue;
        RectTransform* rt = RectTransform::Of(go);
        if (!rt || LayoutUtility::IsIgnored(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    totalMin_[Index(axis)] = min;
    totalPreferred_[Index(axis)] = preferred;
    totalFlexible_[Index(axis)] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const {
    // Relies on the order of TextAnchor, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // across and 5 / 3 = 1 gives 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

engine::Vector2 LayoutGroup::ownSize() const {
    const RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    return {r.width, r.height};
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    const bool h = axis == Axis::Horizontal;
    const float required = requiredSpaceWithoutPadding + static_cast<float>(h ? padding.horizontal() : padding.vertical());
    const engine::Vector2 size = ownSize();
    const float available = h ? size.x : size.y;
    // With width 200, padding 10 on each side and children needing 100, the surplus is 80, so
    // centring starts at 10 + 40 = 50. If the children need too much, the surplus is negative and
    // centred content starts before the padding.
    return static_cast<float>(h ? padding.left : padding.top) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == Axis::Horizontal ? child.sizeDelta.x : child.sizeDelta.y);
}

// The rebuilder holds raw pointers, so a destroyed group must leave its list.
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }
void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }
void LayoutGroup::LateUpdate() { LayoutRebuilder::EnsureFramePass(); }

} // namespace ui
