#pragma once
// Building a world text (a pop-up gain, a fuse counter) in a template:
//   render::AddTextMesh(popup, {.text = "+10", .fontSize = 0.5f});
// The component is set up before it wakes, so its Awake and OnEnable see the
// def (inside a template's construction scope, once the tree is built).
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/render/TextMesh.hpp"

namespace engine {
class GameObject;
}

namespace render {

struct TextMeshDef {
    std::string text{};
    float fontSize = 1.0f;
    engine::Color color = engine::Color::white();
    int sortingOrder = 0;
};

/// Adds a world text set from `def` to `object`.
TextMesh* AddTextMesh(engine::GameObject* object, const TextMeshDef& def = {});

} // namespace render
