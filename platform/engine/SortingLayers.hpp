#pragma once
// The run's sorting layers, back to front, shared by canvases and sprite
// renderers: whatever is on a later layer draws over an earlier one.
// "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    /// Layer names back to front.
    static const std::vector<std::string>& Names();
    /// Replaces the layers with `backToFront` (repeats skipped); "Default" is
    /// put first when it is not among them.
    static void Define(const std::vector<std::string>& backToFront);
    /// Appends a layer in front; a known name keeps its place. Returns its index.
    static int Add(std::string name);
    /// The layer's place back to front; -1 when unknown.
    static int IndexOf(std::string_view name);
    /// Like IndexOf, but an unknown name draws as "Default".
    static int DrawIndexOf(std::string_view name);
    /// Back to "Default" alone.
    static void ResetForTests();
};

} // namespace engine
