#pragma once
// The 32 object layers by name. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; the game
// names its own at boot. Which layers collide is Physics2D's matrix.
#include <initializer_list>
#include <string>
#include <string_view>

namespace physics {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    /// The layer with that name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// A mask with the bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (0..31) for the rest of the run; out of range is logged and ignored.
    static void SetLayerName(int layer, std::string name);
    /// Back to the built-in names (Physics2D::ResetForTests calls it).
    static void ResetNames();
};

} // namespace physics
