/*
 * Combines the group settings over an object by walking from it to the top of the tree. All three
 * queries share that walk and start from the neutral answer, so a null object or one without
 * groups is opaque, interactable and blocking.
 */
#include "platform/ui/CanvasGroup.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"

namespace ui {
namespace {
// Walks the groups from `go` up; `visit` returns false to stop.
template <class Fn>
void ForEachGroup(const engine::GameObject* go, Fn visit) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->isDestroyPending()) continue;
            // The group is visited before its ignoreParentGroups is tested, so its own setting
            // still counts.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const engine::GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.5 give 0.25. Clamping first keeps an alpha of 2 from brightening
        // what another group fades.
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject* go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.interactable) allowed = false;
        // One refusal settles the answer, so the walk stops there.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const engine::GameObject* go) {
    bool blocks = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) blocks = false;
        return blocks;
    });
    return blocks;
}

} // namespace ui
