/*
 * Adds an Animator and copies the spec's settings into it inside the callback given to
 * AddWithSpec.
 */
#include "platform/render/AnimatorSpec.hpp"

#include "platform/render/WorldSpec.hpp"

namespace render {

Animator* AddAnimator(engine::GameObject* object, const AnimatorSpec& spec) {
    return AddWithSpec<Animator>(object, [&](Animator& a) {
        // A null controller is skipped, so SetController never receives one from here.
        if (spec.controller) a.SetController(spec.controller);
        a.speed = spec.speed;
        a.updateMode = spec.updateMode;
        a.keepAnimatorStateOnDisable = spec.keepAnimatorStateOnDisable;
    });
}

} // namespace render
