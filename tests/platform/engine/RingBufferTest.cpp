/*
 * Checks the ring buffer both as the container beneath std::queue and on its own as a pool. Order
 * must survive growth and wrapping, and steady use must not touch the heap.
 */
#include <gtest/gtest.h>

#include <queue>
#include <string>

#include "platform/engine/RingBuffer.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using testing_support::AllocationCounter;

TEST(RingBuffer, KeepsFirstInFirstOutAcrossGrowthAndWrapping) {
    std::queue<int, engine::RingBuffer<int>> queue;
    int next = 0, expected = 0;
    // Fill past the first size, take some, fill again so the ring wraps, then grow while wrapped.
    for (int i = 0; i < 3; ++i) queue.push(next++);
    // Takes 0 and 1 and leaves 2 at the front, so the nine pushed next make ten entries, 2 to 11.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(queue.front(), expected++);
        queue.pop();
    }
    for (int i = 0; i < 9; ++i) queue.push(next++);
    EXPECT_EQ(queue.size(), 10u);
    EXPECT_EQ(queue.back(), next - 1);
    while (!queue.empty()) {
        EXPECT_EQ(queue.front(), expected++);
        queue.pop();
    }
    // Equal counters mean that every value pushed came out once and in order.
    EXPECT_EQ(expected, next);
}

TEST(RingBuffer, TakingAndReturningInSteadyUseNeverAllocates) {
    engine::RingBuffer<std::string> pool;
    for (int i = 0; i < 5; ++i) pool.push_back("unit");
    // Counting starts once the pool is filled, so the growth up to five entries is not included.
    // From here the size moves between four and five while the ring goes round many times.
    AllocationCounter::Start();
    for (int i = 0; i < 1000; ++i) {
        std::string unit = std::move(pool.front());
        pool.pop_front();
        pool.push_back(std::move(unit));
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_EQ(pool.size(), 5u);
    EXPECT_EQ(pool[4], "unit");
}

} // namespace
