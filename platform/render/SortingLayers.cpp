/*
 * Keeps one list of layer names shared by the whole program, where a name's position is its draw
 * order and lookups scan from the front.
 */
#include "platform/render/SortingLayers.hpp"

#include <algorithm>

namespace render {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
} // namespace

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Define(const std::vector<std::string>& names) {
    ResetForTests();
    // Add ignores known names, so A, Default, A, B yields Default 0, A 1, B 2.
    for (const std::string& n : names) Add(n);
}

int SortingLayers::Add(std::string name) {
    const int known = IndexOf(name);
    if (known >= 0) return known;
    Layers().push_back(std::move(name));
    return static_cast<int>(Layers().size()) - 1;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    const auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

int SortingLayers::DrawIndexOf(std::string_view name) {
    const int index = IndexOf(name);
    return index < 0 ? 0 : index;
}

// Refills the same vector, so a reference obtained from Names() stays valid and shows the new
// content.
void SortingLayers::ResetForTests() { Layers().assign(1, "Default"); }

} // namespace render
