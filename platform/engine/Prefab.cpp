/*
 * Runs a template's builder and ensures that the resulting tree hangs under the requested parent.
 */
#include "platform/engine/Prefab.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

GameObject* Prefab::Instantiate(Transform* parent) const {
    if (!build_) {
        Log::Error("Instantiate of an empty template");
        return nullptr;
    }
    // Stays open until the return, so the reparenting below also precedes the components' waking.
    ConstructionScope scope;
    GameObject* go = build_(parent);
    if (go && parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    return go;
}

} // namespace engine
