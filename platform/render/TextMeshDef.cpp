/*
 * Copies a TextMeshDef onto a new TextMesh before it wakes; a null object yields null and no
 * component.
 */
#include "platform/render/TextMeshDef.hpp"

#include "platform/render/WorldDef.hpp"

namespace render {

TextMesh* AddTextMesh(engine::GameObject* object, const TextMeshDef& def) {
    return AddWithDef<TextMesh>(object, [&](TextMesh& t) {
        t.text = def.text;
        t.fontSize = def.fontSize;
        t.color = def.color;
        t.sortingOrder = def.sortingOrder;
    });
}

} // namespace render
