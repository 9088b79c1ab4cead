#pragma once
// The frame clocks of the running engine, in seconds.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Game seconds of this frame (fixedDeltaTime inside a fixed step); scaled.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Game seconds since start; frozen while the time scale is 0.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    /// Real seconds since start, read live; it keeps running in the background.
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

} // namespace engine
