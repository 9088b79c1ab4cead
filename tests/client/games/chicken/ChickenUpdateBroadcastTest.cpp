/*
 * Checks that the list of subscribers may change while a run is going through it. Probes write
 * their id into a shared list when called, so that list shows both who was called and in what
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/games/chicken/ChickenUpdateBroadcast.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/support/EngineTest.hpp"

namespace testing_support {
namespace {

class Probe : public ChickenUpdatable {
public:
    std::vector<int>* calls = nullptr;
    int id = 0;
    // Runs inside the probe's own call, which lets a test add or remove subscribers in the middle
    // of a run.
    std::function<void()> during;
    void UpdateBehaviour() override {
        calls->push_back(id);
        if (during) during();
    }
};

class ChickenBroadcast : public EngineTest {
protected:
    Probe* Make(int id) {
        auto* probe = engine::GameObject::Create("Probe" + std::to_string(id))->AddComponent<Probe>();
        probe->calls = &calls;
        probe->id = id;
        return probe;
    }
    ChickenUpdateBroadcast broadcast;
    std::vector<int> calls;
};

TEST_F(ChickenBroadcast, JoinersWaitForTheNextRunAndLeaversAreNotCalledAgain) {
    Probe* a = Make(1);
    Probe* b = Make(2);
    Probe* c = Make(3);
    Probe* late = Make(4);
    broadcast.Add(a);
    broadcast.Add(b);
    broadcast.Add(c);
    broadcast.Add(a);  // already in
    a->during = [&] {
        broadcast.Remove(c);  // later in this run
        broadcast.Add(late);
    };
    b->during = [&] { broadcast.Remove(b); };  // itself
    broadcast.Invoke();
    // Probe 3 was removed before its turn, and probe 4 joined too late for this run. Adding probe
    // 1 twice did not get it called twice.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // Probes 1 and 4 are left.
    EXPECT_EQ(broadcast.Count(), 2);
    calls.clear();
    a->during = nullptr;
    broadcast.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));
}

TEST_F(ChickenBroadcast, ADestroyedSubscriberIsDropped) {
    Probe* a = Make(1);
    Probe* b = Make(2);
    broadcast.Add(a);
    broadcast.Add(b);
    engine::GameObject::Destroy(a->gameObject());
    // The destruction gets a step to take effect before the next run.
    Step();
    broadcast.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(broadcast.Count(), 1);
    EXPECT_FALSE(broadcast.Contains(nullptr));
}

} // namespace
} // namespace testing_support
