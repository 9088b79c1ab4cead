#pragma once
// Building a sprite renderer in a template, as ui's RectSpec builds widgets:
//   render::AddSpriteRenderer(piece, {.sprite = "gem_red", .size = {0.8f, 0.8f}, .sortingOrder = 2});
// The component is set up before it wakes, so its Awake and OnEnable see the
// def (inside a template's construction scope, once the tree is built).
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace engine {
class GameObject;
}

namespace render {

struct SpriteRendererDef {
    std::string sprite{};
    engine::Color color = engine::Color::white();
    engine::Vector2 size{1.0f, 1.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
};

/// Adds a sprite renderer set from `def` to `object`.
SpriteRenderer* AddSpriteRenderer(engine::GameObject* object, const SpriteRendererDef& def = {});

} // namespace render
