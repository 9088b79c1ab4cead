#pragma once
// Drives the components that move with time (animators, legacy animations,
// particle systems) from the engine's animation step, which runs after the
// routines and delayed calls and before the late updates. Each engine gets its
// hooks on first use; they die with the engine, so a new engine per test
// starts clean. A client is stepped only while its component is awake, active
// in the hierarchy and enabled.
#include <cstdint>

namespace engine {
class Component;
}

namespace render {

class AnimationPhase {
public:
    /// This frame's clocks, in microseconds, and its number.
    struct Step {
        int64_t scaledMicros = 0;   // game time (0 at time scale 0)
        int64_t unscaledMicros = 0; // real time, capped like the frame step
        uint64_t frame = 0;
    };

    /// Something the animation step advances; the component itself implements it.
    class Client {
    public:
        virtual void AdvanceAnimation(const Step& step) = 0;

    protected:
        ~Client() = default;
    };

    /// Registers `client` (implemented by `component`) with the current engine.
    /// Clients registered during a step are first stepped in the next frame.
    static void Register(engine::Component& component, Client& client);
    /// Called from the component's destructor.
    static void Unregister(const engine::Component& component);
    /// Installs the current engine's hooks (animation step, end-of-frame
    /// visibility pass of the sprite renderers) when they are missing.
    static void EnsureHooks();
    /// The current engine's frame number; 0 before the first frame or without an engine.
    static uint64_t CurrentFrame();
};

} // namespace render
