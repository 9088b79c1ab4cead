/*
 * Keeps one table of 32 layer names, filled with the built-in ones on first use, and translates
 * between names, numbers and bit masks. Renaming changes later lookups, but masks already made
 * keep their bits.
 */
#include "platform/physics/LayerMask.hpp"

#include <array>

#include "platform/engine/Log.hpp"

namespace physics {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

} // namespace

void LayerMask::ResetNames() { Names() = BuiltInNames(); }

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers such as 3 hold an empty string, so an empty name would otherwise match one.
    // When names repeat, the lowest layer wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return layer >= 0 && layer < kLayerCount ? Names()[static_cast<size_t>(layer)] : kNone;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // "Water" and "UI" set bits 4 and 5, giving 48.
    for (std::string_view n : names)
        if (const int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        engine::Log::Error("Layer " + std::to_string(layer) + " does not exist (0 to 31)");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

} // namespace physics
