/*
 * Copies a SpriteRendererSpec onto a SpriteRenderer in the setup callback given to AddWithSpec; a
 * field added to the spec has no effect until it is copied here too.
 */
#include "platform/render/SpriteRendererSpec.hpp"

#include "platform/render/WorldSpec.hpp"

namespace render {

SpriteRenderer* AddSpriteRenderer(engine::GameObject* object, const SpriteRendererSpec& spec) {
    return AddWithSpec<SpriteRenderer>(object, [&](SpriteRenderer& r) {
        r.sprite = spec.sprite;
        r.color = spec.color;
        r.size = spec.size;
        r.sortingLayerName = spec.sortingLayerName;
        r.sortingOrder = spec.sortingOrder;
        r.flipX = spec.flipX;
        r.flipY = spec.flipY;
        r.drawMode = spec.drawMode;
    });
}

} // namespace render
