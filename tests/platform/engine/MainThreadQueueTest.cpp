/*
 * Checks that work posted to the main-thread queue, from the main thread or another one, waits for
 * the next Step and then runs on the main thread in posting order. It also checks how virtual
 * frames treat real time: they rush through when nothing is in flight, but give announced outside
 * work time to arrive.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/MainThreadQueue.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using engine::MainThreadQueue;

class MainThreadQueueTest : public testing_support::EngineTest {};

TEST_F(MainThreadQueueTest, PostsFromOtherThreadsRunInTheNextDeliveryOnTheMainThread) {
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    MainThreadQueue::Main().Post([&] { order.push_back(1); });
    std::thread([&] {
        // The join finishes this post before the test goes on, so the order 1, 2 does not depend
        // on thread timing.
        MainThreadQueue::Main().PostFromAnyThread([&] {
            onMain = std::this_thread::get_id() == mainThread;
            order.push_back(2);
        });
    }).join();
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(onMain);
}

TEST_F(MainThreadQueueTest, VirtualFramesWaitForExternalWorkButNotWithoutIt) {
    auto& queue = MainThreadQueue::Main();
    auto start = std::chrono::steady_clock::now();
    Frames(60); // one virtual second with nothing in flight
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    bool delivered = false;
    // Announced before the thread starts, so the frames below cannot run out before the work is
    // known about.
    queue.BeginExternalWork();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Posted before the work is declared ended. The other way round, the count could reach
        // zero with no result queued yet.
        queue.PostFromAnyThread([&] { delivered = true; });
        queue.EndExternalWork();
    });
    // A result 50 ms away arrives within the first few virtual frames.
    EXPECT_TRUE(RunUntil([&] { return delivered; }, 10));
    // The result can be delivered before the worker has reached EndExternalWork, so the count is
    // read after the join.
    worker.join();
    EXPECT_EQ(queue.ExternalWorkInFlight(), 0);
}

TEST_F(MainThreadQueueTest, ClearDropsPostsFromOtherThreads) {
    bool ran = false;
    std::thread([&] { MainThreadQueue::Main().PostFromAnyThread([&] { ran = true; }); }).join();
    MainThreadQueue::Main().Clear();
    Step();
    EXPECT_FALSE(ran);
}

} // namespace
