#pragma once
// Shows or hides an object only when its state must change, so that its
// enable and disable reactions run once per change.
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"

namespace behaviour {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get(); go && go->activeSelf() != shown) go->SetActive(shown);
}

} // namespace behaviour
