/*
 * Copies a TextMeshSpec onto a TextMesh through AddWithSpec; new spec fields must be added to the
 * copy by hand.
 */
#include "platform/render/TextMeshSpec.hpp"

#include "platform/render/WorldSpec.hpp"

namespace render {

TextMesh* AddTextMesh(engine::GameObject* object, const TextMeshSpec& spec) {
    return AddWithSpec<TextMesh>(object, [&](TextMesh& t) {
        t.text = spec.text;
        t.fontSize = spec.fontSize;
        t.color = spec.color;
        t.sortingOrder = spec.sortingOrder;
    });
}

} // namespace render
