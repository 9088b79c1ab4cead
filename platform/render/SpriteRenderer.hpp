#pragma once
// A picture in the world, drawn by the desktop front-end: the sprite key names
// the picture (the front-end draws the content's image when it has one, else a
// shape in a colour derived from the key), tinted by `color`, `size` world
// units before the transform's scale. Draw order: sorting layer, then
// sortingOrder, then creation.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class Engine;
}

namespace render {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer final : public engine::Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    /// Content key of the picture; empty draws nothing.
    std::string sprite;
    engine::Color color = engine::Color::white();
    bool flipX = false;
    bool flipY = false;
    /// World units at scale 1.
    engine::Vector2 size{1.0f, 1.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    /// Fired by the end-of-frame pass when the renderer comes into, or leaves,
    /// the main camera's view (an inactive or disabled renderer, or one without
    /// a sprite, is out of view). Only renderers with a callback are watched.
    std::function<void()> onBecameVisible;
    std::function<void()> onBecameInvisible;

    /// The sorting layer's place in the draw order (an unknown name draws as "Default").
    int sortingLayerID() const;
    /// Run-wide creation number: the last key of the draw order.
    uint64_t creationOrder() const { return creationOrder_; }
    /// World-space box around the rotated, scaled picture.
    engine::Rect bounds() const;
    /// Drawn, and overlapping the main camera's view now.
    bool isVisible() const;

    /// The active, enabled renderers of the current engine, back to front.
    static std::vector<SpriteRenderer*> ActiveInDrawOrder();
    /// The same into `out` (cleared first), so a front-end can reuse its buffer.
    static void ActiveInDrawOrder(std::vector<SpriteRenderer*>& out);
    /// The end-of-frame pass that fires the visibility callbacks; the render
    /// hooks call it.
    static void UpdateVisibility();

private:
    engine::Engine* owner_ = nullptr;
    uint64_t creationOrder_ = 0;
    bool watchedVisible_ = false;
};

} // namespace render
