#pragma once
// The sorting layers, back to front. "Default" always exists; a name that was
// never defined sorts as "Default" (with a warning the first time).
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class SortingLayers {
public:
    /// Replaces the layers, back to front; "Default" is put first when missing.
    static void Define(std::vector<std::string> backToFront);
    /// Position of the layer, back to front (0 is drawn first).
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& names();
    /// Back to just "Default".
    static void ResetForTests();
};

} // namespace ui
