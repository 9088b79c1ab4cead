#pragma once
// Building an animator in a template:
//   render::AddAnimator(coin, {.controller = CoinController(), .speed = 1.5f});
// The component is set up before it wakes, so its Awake and OnEnable see the
// def (inside a template's construction scope, once the tree is built).
#include <memory>

#include "platform/render/Animator.hpp"

namespace engine {
class GameObject;
}

namespace render {

struct AnimatorDef {
    std::shared_ptr<const AnimatorController> controller{};
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;
};

/// Adds an animator set from `def` to `object`; it wakes in the
/// controller's default state.
Animator* AddAnimator(engine::GameObject* object, const AnimatorDef& def = {});

} // namespace render
