#pragma once
// What the whole-match benchmarks measure, in one place: the cost of a frame
// of play (median and 99th percentile, against the 16.7 ms budget) and the
// heap allocations per steady frame (operator new, counted by the replaced
// one): after the warm-up, and leaving out the frames in which a pool ran dry
// and grew by an object, which are counted on their own.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace bench {

/// Plays up to `maxFrames` frames or to the match's end: `play(frame)` (the
/// scripted player, not measured) before each `step()` (the measured frame);
/// `pooled()` counts the objects the game's pools have made so far.
template <class Play, class Step, class Pooled>
void MeasureMatchFrames(benchmark::State& state, int maxFrames, int warmUpFrames, Play play, Step step, Pooled pooled) {
    using testing_support::AllocationCounter;
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(maxFrames));
    long allocations = 0, framesCounted = 0, framesWithAllocations = 0;
    long growthAllocations = 0, growthFrames = 0;
    int frame = 0;
    for (; frame < maxFrames; ++frame) {
        if (GameManagerPVP::IsGameOver) break;
        play(frame);
        const bool counted = frame >= warmUpFrames;
        const int pooledBefore = pooled();
        if (counted) AllocationCounter::Start();
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        if (!counted) continue;
        const long made = AllocationCounter::Stop();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (pooled() != pooledBefore) { // a pool grew: not a steady frame
            growthAllocations += made;
            ++growthFrames;
            continue;
        }
        allocations += made;
        framesWithAllocations += made > 0 ? 1 : 0;
        ++framesCounted;
    }
    std::sort(micros.begin(), micros.end());
    const double median = micros.empty() ? 0 : micros[micros.size() / 2];
    const double p99 = micros.empty() ? 0 : micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["budget_pct_p99"] = p99 / 16667.0 * 100.0;
    state.counters["allocs_per_frame"] = framesCounted ? static_cast<double>(allocations) / static_cast<double>(framesCounted) : 0;
    state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations);
    state.counters["frames_growing_pools"] = static_cast<double>(growthFrames);
    state.counters["allocs_growing_pools"] = static_cast<double>(growthAllocations);
    state.counters["frames_played"] = static_cast<double>(frame);
    state.counters["score"] = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
    state.counters["objects_pooled"] = pooled();
}

} // namespace bench
