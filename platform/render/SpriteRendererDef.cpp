/*
 * Turns a SpriteRendererDef into a configured SpriteRenderer on an object, or returns null for a
 * null object.
 */
#include "platform/render/SpriteRendererDef.hpp"

#include "platform/render/WorldDef.hpp"

namespace render {

SpriteRenderer* AddSpriteRenderer(engine::GameObject* object, const SpriteRendererDef& def) {
    // Capturing def by reference works because AddWithDef runs the setup before it returns.
    return AddWithDef<SpriteRenderer>(object, [&](SpriteRenderer& r) {
        r.sprite = def.sprite;
        r.color = def.color;
        r.size = def.size;
        r.sortingLayerName = def.sortingLayerName;
        r.sortingOrder = def.sortingOrder;
        r.flipX = def.flipX;
        r.flipY = def.flipY;
        r.drawMode = def.drawMode;
    });
}

} // namespace render
