#pragma once
// The one way the world-object builders (SpriteRendererDef.hpp and its
// siblings) add a component: set up inside a construction scope, so that it
// wakes with its settings in place.
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace render {

template <class T, class Setup>
T* AddWithDef(engine::GameObject* object, Setup&& setup) {
    if (!object) return nullptr;
    engine::ConstructionScope scope;
    T* component = object->AddComponent<T>();
    setup(*component);
    return component;
}

} // namespace render
