#pragma once
// A group setting over a UI subtree: transparency, interaction and whether it
// catches touches. Groups nest: the alpha multiplies up the tree and a
// non-interactable or non-blocking group anywhere above wins, up to a group
// with ignoreParentGroups. A disabled group has no effect.
#include "platform/engine/Component.hpp"

namespace engine {
class GameObject;
}

namespace ui {

class CanvasGroup final : public engine::Component {
public:
    /// 0 to 1, multiplied into every graphic below.
    float alpha = 1.0f;
    /// False makes every widget below non-interactable.
    bool interactable = true;
    /// False lets touches pass through everything below.
    bool blocksRaycasts = true;
    /// Stops the groups above from applying below this one.
    bool ignoreParentGroups = false;

    /// The product of the alphas of the groups over `go` (itself included).
    static float EffectiveAlpha(const engine::GameObject* go);
    /// False when a group over `go` is not interactable.
    static bool AllowsInteraction(const engine::GameObject* go);
    /// False when a group over `go` does not block raycasts.
    static bool BlocksRaycasts(const engine::GameObject* go);
};

} // namespace ui
