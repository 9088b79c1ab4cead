#pragma once
// Runs the layout pass: every enabled layout group and content size fitter
// registers itself; a pass lays out each layout root (a controlled object
// whose parent has no layout group) with its tree, shallower roots first, the
// horizontal axis for the whole tree and then the vertical one.
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace ui {

class LayoutRebuilder {
public:
    /// Lays out everything once per frame; later calls in the same frame do
    /// nothing. Layout controllers and scroll views call it in late update.
    static void EnsureFramePass();
    /// Lays out everything now.
    static void RebuildAll();
    /// Lays out the layout tree that `go` belongs to, and the roots below it.
    static void Rebuild(engine::GameObject* go);

    static void Register(engine::Component* controller);
    static void Unregister(engine::Component* controller);
};

} // namespace ui
