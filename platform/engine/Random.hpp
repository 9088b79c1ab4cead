#pragma once
// One seeded generator for the whole run, so that a run is reproducible from
// its seed. Tests can script the exact values the next draws return.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <deque>

#include "platform/engine/Vector3.hpp"

namespace engine {

class Random {
public:
    /// Reseeds the run's generator and drops any scripted values.
    static void InitState(uint64_t seed);
    static uint64_t Seed();

    /// An integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float from min to max, both ends included.
    static float Range(float minInclusive, float maxInclusive);
    /// A float from 0 to 1, both ends included.
    static float value();
    /// A point in the ball of radius 1. Always three draws, in order: z
    /// (-1 to 1), the angle about z (0 to 360 degrees), the radius fraction
    /// (0 to 1) - no rejection loop, so scripted runs stay predictable.
    static Vector3 insideUnitSphere();

    /// Queues values that the next draws return instead of drawing. An integer
    /// draw takes the value as is, clamped into its range; a float draw takes
    /// it clamped into its range.
    static void Script(std::initializer_list<double> values);
    static void ClearScript();
    static size_t ScriptedRemaining();
};

} // namespace engine
