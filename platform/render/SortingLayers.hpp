#pragma once
// The ordered sorting layers of the run: renderers on a later layer draw over
// those on an earlier one. "Default" is always first.
#include <string>
#include <string_view>
#include <vector>

namespace render {

class SortingLayers {
public:
    /// Layer names in draw order, "Default" first.
    static const std::vector<std::string>& Names();
    /// Replaces the layers after "Default" with `names` in that order
    /// (a "Default" among them or a repeated name is skipped).
    static void Define(const std::vector<std::string>& names);
    /// Appends a layer; a known name keeps its place. Returns its index.
    static int Add(std::string name);
    /// The layer's place in the draw order; -1 when unknown.
    static int IndexOf(std::string_view name);
    /// Like IndexOf, but an unknown name counts as "Default" (0), as the
    /// renderers draw it.
    static int DrawIndexOf(std::string_view name);
    /// Back to "Default" alone.
    static void ResetForTests();
};

} // namespace render
