#pragma once
// What the whole-match benchmarks measure of each frame of play: its wall
// time, and the heap allocations of the steady frames (operator new, counted
// by the replaced one); a frame in which a pool grew by an object is counted
// apart. Writes the figures as benchmark counters.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/allocations/AllocationCounter.hpp"

class MatchFrameStats {
public:
    MatchFrameStats() { micros_.reserve(61 * 60); }

    /// Runs `frame` measured; `pooled` counts the objects the game's pools made so far.
    template <class Frame, class Pooled>
    void Measure(Frame&& frame, Pooled&& pooled) {
        const int before = pooled();
        testing_support::AllocationCounter::Start();
        const auto start = std::chrono::steady_clock::now();
        frame();
        const auto end = std::chrono::steady_clock::now();
        const long made = testing_support::AllocationCounter::Stop();
        micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (pooled() != before) {  // a pool grew: not a steady frame
            growthAllocations_ += made;
            ++growthFrames_;
            return;
        }
        allocations_ += made;
        framesWithAllocations_ += made > 0 ? 1 : 0;
        ++framesCounted_;
    }

    void Report(benchmark::State& state) {
        std::sort(micros_.begin(), micros_.end());
        const double median = micros_.empty() ? 0 : micros_[micros_.size() / 2];
        const double p99 = micros_.empty() ? 0 : micros_[std::min(micros_.size() - 1, micros_.size() * 99 / 100)];
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["budget_pct_p99"] = p99 / 16667.0 * 100.0;
        state.counters["allocs_per_frame"] =
            framesCounted_ ? static_cast<double>(allocations_) / static_cast<double>(framesCounted_) : 0;
        state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations_);
        state.counters["frames_growing_pools"] = static_cast<double>(growthFrames_);
        state.counters["allocs_growing_pools"] = static_cast<double>(growthAllocations_);
    }

private:
    std::vector<double> micros_;
    long allocations_ = 0, framesCounted_ = 0, framesWithAllocations_ = 0;
    long growthAllocations_ = 0, growthFrames_ = 0;
};
