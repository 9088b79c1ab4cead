// A steady frame of a busy world makes no heap allocation: hooks are called in
// place, the main camera is looked up without a scan, routine frames come from
// a pool and wait predicates hold their captures inline.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using engine::GameObject;
using testing_support::AllocationCounter;

// Produces the same load in each Update: two routines and one delayed call, each adding 1 to
// finished when it completes, so a steady frame adds 3.
class Busy : public engine::Component {
public:
    // Null until the test sets them. Waits dereferences all three, so they must be set before the
    // first frame.
    int* a = nullptr;
    int* b = nullptr;
    int* c = nullptr;
    int finished = 0;
    int camerasSeen = 0;
    void Awake() override {
        DefineInvokable("Ping", [this] { ++finished; });
    }
    void Update() override {
        StartCoroutine(Short());
        StartCoroutine(Waits());
        Invoke("Ping", 0.0f);
        if (engine::Camera::main()) ++camerasSeen;
    }
    engine::Routine Short() {
        co_await engine::NextFrame();
        ++finished;
    }
    engine::Routine Waits() {
        // The locals let the predicate capture three pointers by value instead of just this, which
        // tests the larger inline capture. With 1, 2 and 3 the sum is 6, so the condition holds.
        int* x = a;
        int* y = b;
        int* z = c;
        co_await engine::WaitUntil([x, y, z] { return *x + *y + *z >= 0; }); // three pointers
        ++finished;
    }
};

class SteadyFrameTest : public testing_support::EngineTest {};

TEST_F(SteadyFrameTest, ABusySteadyFrameDoesNotAllocate) {
    if (!engine::Routine::FramesArePooled()) GTEST_SKIP() << "routine frames use plain new under the sanitizers";
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    // Untagged cameras must not be picked as the main one, and they would give a scan something to
    // go through.
    for (int i = 0; i < 5; ++i) GameObject::Create("Other")->AddComponent<engine::Camera>();
    int values[3] = {1, 2, 3};
    std::vector<Busy*> busy;
    for (int i = 0; i < 50; ++i) {
        Busy* b = GameObject::Create("Busy")->AddComponent<Busy>();
        b->a = &values[0];
        b->b = &values[1];
        b->c = &values[2];
        busy.push_back(b);
    }
    auto token = std::make_shared<int>(0); // a capture too large for std::function's own buffer
    int hookRuns = 0;
    // The token holds 0 and values[0] is 1, so hookRuns grows by 1 per frame.
    engine().AddHook(engine::FramePhase::EndOfFrame, [token, &hookRuns, &values] { hookRuns += *token + values[0]; });
    Frames(30); // warm-up: pools and lists reach their steady size

    // The counter does see allocations.
    AllocationCounter::Start();
    // Without this probe, a counter that was not hooked in would report 0 and the real check would
    // pass for nothing.
    GameObject::Create("Probe");
    ASSERT_GT(AllocationCounter::Stop(), 0);

    const int before = busy[0]->finished;
    AllocationCounter::Start();
    Frames(60);
    EXPECT_EQ(AllocationCounter::Stop(), 0) << "routine starts, inline predicates, delayed calls, hooks and the main camera";
    // Sixty frames at 3 completions make 180. The bound of 170 leaves room for work in flight at
    // either end of the window.
    EXPECT_GE(busy[0]->finished - before, 170) << "the routines and delayed calls did run";
    // 30 warm-up frames plus 60 measured ones: the camera was found in each Update.
    EXPECT_EQ(busy[0]->camerasSeen, 90);
    EXPECT_EQ(hookRuns, 90);
}

TEST_F(SteadyFrameTest, TheMainCameraFollowsTagsEnablingAndDestruction) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    GameObject* first = GameObject::Create("First");
    auto* a = first->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), nullptr) << "untagged";
    // The tag is assigned after the camera was added and counts at once, with no Step between. The
    // second object below does it in the opposite order.
    first->tag = "MainCamera";
    EXPECT_EQ(engine::Camera::main(), a);
    GameObject* second = GameObject::Create("Second");
    second->tag = "MainCamera";
    auto* b = second->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), a) << "the first one";
    a->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), a) << "by creation order, not by enabling order";
    // Deactivating the object rules its camera out just as disabling the component did.
    first->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), b);
    // The first object is still inactive, so no camera is left to take over, and the destroyed one
    // is passed over even before the Step.
    GameObject::Destroy(second);
    EXPECT_EQ(engine::Camera::main(), nullptr) << "destroyed this frame";
    Step();
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

} // namespace
