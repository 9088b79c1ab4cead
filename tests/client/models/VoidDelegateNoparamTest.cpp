/*
 * Checks how a broadcast behaves when its handlers change it or run it again while it is running.
 * Each test builds its own broadcast, adds lambdas that record their calls, and compares the
 * record once Invoke has returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/models/VoidDelegateNoparam.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"

namespace {

using testing_support::AllocationCounter;

TEST(VoidDelegateNoparam, ARunCallsTheHandlersJoinedWhenItStartedInJoiningOrder) {
    VoidDelegateNoparam broadcast;
    std::vector<int> calls;
    // Declared before the first Add because that handler captures it by reference; the real handle
    // is filled in before the first run.
    VoidDelegateNoparam::Handle second = 0;
    broadcast.Add([&] {
        calls.push_back(1);
        broadcast.Remove(second);               // still called in this run
        broadcast.Add([&] { calls.push_back(3); });  // first called by the next run
    });
    second = broadcast.Add([&] { calls.push_back(2); });
    broadcast.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    broadcast.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(VoidDelegateNoparam, ARunInsideARunCallsEveryHandlerAgain) {
    VoidDelegateNoparam broadcast;
    int outer = 0, inner = 0;
    broadcast.Add([&] {
        // The guard limits the nesting to one inner run: outer goes from 0 to 1 and invokes again,
        // then from 1 to 2 and stops.
        if (++outer == 1) broadcast.Invoke();
    });
    broadcast.Add([&] { ++inner; });
    broadcast.Invoke();
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);
}

TEST(VoidDelegateNoparam, ABroadcastRunEveryFrameDoesNotTouchTheHeap) {
    VoidDelegateNoparam broadcast;
    int calls = 0;
    int* counter = &calls;
    broadcast.Add([counter] { ++*counter; });
    broadcast.Invoke();  // the snapshot's buffer grows once
    AllocationCounter::Start();
    for (int i = 0; i < 100; ++i) broadcast.Invoke();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_EQ(calls, 101);
}

} // namespace
