/*
 * Pushes and pops a ring-backed queue, checking that order survives wrapping and growth, and that
 * a pop followed by a push at a settled size allocates nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/models/PoolQueue.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using testing_support::AllocationCounter;

TEST(PoolQueue, KeepsFirstInFirstOutAcrossGrowthAndWrapping) {
    PoolQueue<int> queue;
    int next = 0, expected = 0;
    // Fill past the first size, take some, fill again so the ring wraps, then grow while wrapped.
    for (int i = 0; i < 3; ++i) queue.push(next++);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(queue.pop(), expected++);
    for (int i = 0; i < 9; ++i) queue.push(next++);
    // Three pushed, two taken and nine more pushed leave the ten values 2 to 11, so expected is 2
    // and next is 12 here.
    EXPECT_EQ(queue.size(), 10u);
    std::vector<int> seen;
    queue.ForEach([&](int v) { seen.push_back(v); });
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.front(), expected) << "oldest first";
    EXPECT_EQ(seen.back(), next - 1);
    EXPECT_EQ(queue.size(), 10u) << "ForEach takes nothing out";
    while (!queue.empty()) EXPECT_EQ(queue.pop(), expected++);
    EXPECT_EQ(expected, next);
}

TEST(PoolQueue, TakingAndReturningInSteadyUseNeverAllocates) {
    PoolQueue<std::string> pool;
    for (int i = 0; i < 5; ++i) pool.push(std::string(40, 'u'));  // too long for the small-string buffer
    AllocationCounter::Start();
    // The pop comes before the push, so the count never passes five and the ring has no reason to
    // grow.
    for (int i = 0; i < 1000; ++i) pool.push(pool.pop());
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_EQ(pool.size(), 5u);
    EXPECT_EQ(pool.pop(), std::string(40, 'u'));
}

} // namespace
