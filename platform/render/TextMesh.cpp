/*
 * Registers each world text for its lifetime and lists those that the current engine should draw.
 */
#include "platform/render/TextMesh.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"

namespace render {
namespace {
std::vector<TextMesh*>& All() {
    static std::vector<TextMesh*> all;
    return all;
}
} // namespace

TextMesh::TextMesh() : owner_(engine::Engine::Current()) { All().push_back(this); }

TextMesh::~TextMesh() {
    auto& all = All();
    // Erasing keeps the remaining texts in order, which Active relies on to return them in
    // creation order without sorting.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<TextMesh*> TextMesh::Active() {
    std::vector<TextMesh*> out;
    const engine::Engine* current = engine::Engine::Current();
    for (TextMesh* t : All())
        if (t->owner_ == current && !t->isDestroyPending() && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

} // namespace render
