/*
 * Holds the ordered list of layer names and turns a name into its position, which is the draw
 * order. The list and the record of names already warned about are function statics shared by all
 * callers. Define rebuilds the list, so an index taken earlier may then mean another layer.
 */
#include "platform/engine/SortingLayers.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace engine {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
std::vector<std::string>& Warned() {
    static std::vector<std::string> warned;
    return warned;
}
} // namespace

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

void SortingLayers::Define(const std::vector<std::string>& backToFront) {
    auto& layers = Layers();
    layers.clear();
    // Default keeps the place the caller gave it: {Back, Default} stays as it is, while {Back,
    // Front} becomes {Default, Back, Front}.
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) layers.push_back("Default");
    for (const std::string& n : backToFront)
        if (std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(n);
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
    if (index >= 0) return index;
    auto& warned = Warned();
    // Each unknown name is remembered and warned about once, so repeated lookups do not flood the
    // log.
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        Log::Warning("Sorting layer '" + std::string(name) + "' is not defined; drawn as Default");
    }
    return IndexOf("Default");
}

void SortingLayers::ResetForTests() {
    Layers().assign(1, "Default");
    Warned().clear();
}

} // namespace engine
