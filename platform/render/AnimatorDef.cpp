/*
 * Adds an Animator and copies the def's settings into it inside the callback given to AddWithDef.
 */
#include "platform/render/AnimatorDef.hpp"

#include "platform/render/WorldDef.hpp"

namespace render {

Animator* AddAnimator(engine::GameObject* object, const AnimatorDef& def) {
    return AddWithDef<Animator>(object, [&](Animator& a) {
        // A def without a controller leaves the animator's own untouched.
        if (def.controller) a.SetController(def.controller);
        a.speed = def.speed;
        a.updateMode = def.updateMode;
        a.keepAnimatorStateOnDisable = def.keepAnimatorStateOnDisable;
    });
}

} // namespace render
