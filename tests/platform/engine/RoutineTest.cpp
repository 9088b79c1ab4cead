#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;
using engine::Routine;

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> log;
    int frames = 0;
    void Update() override { ++frames; }

    Routine Steps() {
        log.push_back("begin");
        co_await engine::NextFrame();
        log.push_back("frame");
        co_await engine::WaitForSeconds(1.0f);
        log.push_back("game 1s");
        co_await engine::WaitForSecondsRealtime(0.5f);
        log.push_back("real 0.5s");
    }
    Routine Ticker(float seconds, int* ticks) {
        engine::WaitForSecondsRealtime wait(seconds); // kept and awaited again
        while (true) {
            co_await wait;
            ++*ticks;
        }
    }
    Routine Child() {
        log.push_back("child begin");
        co_await engine::WaitForSeconds(0.25f);
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent after child");
    }
    Routine Immediate() {
        log.push_back("immediate");
        co_return;
    }
    Routine AwaitImmediate() {
        co_await Immediate();
        log.push_back("after immediate");
    }
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Async(std::shared_ptr<engine::AsyncOperation> op) {
        co_await engine::WaitForAsync(op);
        log.push_back(op->Status() == engine::AsyncStatus::Succeeded ? "async ok" : "async failed");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Host* NewHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallAndWaitsEndOnTheirClocks) {
    Host* host = NewHost();
    auto handle = host->StartCoroutine(host->Steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    Step(0.25);
    EXPECT_EQ(host->log.back(), "frame");
    // 1 s of game time at 0.25 s per frame: exactly four frames.
    Frames(3, 0.25);
    EXPECT_EQ(host->log.back(), "frame");
    Step(0.25);
    EXPECT_EQ(host->log.back(), "game 1s");
    Step(0.25);
    EXPECT_EQ(host->log.back(), "game 1s");
    Step(0.25);
    EXPECT_EQ(host->log.back(), "real 0.5s");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GameTimeStallsAtTimeScaleZeroRealTimeDoesNot) {
    Host* host = NewHost();
    int realTicks = 0;
    host->StartCoroutine(host->Ticker(1.0f, &realTicks));
    auto game = host->StartCoroutine(host->Child());
    engine().SetTimeScale(0);
    Frames(120, 1.0 / 60.0); // two real seconds
    EXPECT_EQ(realTicks, 2);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_GT(host->frames, 0) << "updates still run at time scale 0";
    engine().SetTimeScale(1);
    Frames(16, 1.0 / 60.0);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(RoutineTest, KeptWaitRestartsOnEachAwaitAndABackgroundSpellCountsOnce) {
    Host* host = NewHost();
    int ticks = 0;
    host->StartCoroutine(host->Ticker(1.0f, &ticks));
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(ticks, 1);
    engine().SimulateBackground(10.0);
    EXPECT_EQ(ticks, 2) << "one wake-up after the spell, not ten";
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 60.0, 1e-6) << "the gap is not a frame step";
}

TEST_F(RoutineTest, ChildRoutinesRunToTheirEndAndHandBackAtOnce) {
    Host* host = NewHost();
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begin", "child begin"}));
    Frames(14, 1.0 / 60.0);
    EXPECT_EQ(host->log.size(), 2u);
    Step(1.0 / 60.0); // 0.25 s of game time reached
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
    host->log.clear();
    host->StartCoroutine(host->AwaitImmediate());
    EXPECT_EQ(host->log, (std::vector<std::string>{"immediate", "after immediate"}));
}

TEST_F(RoutineTest, StoppingByHandleByComponentDeactivationAndDestruction) {
    Host* host = NewHost();
    int a = 0, b = 0;
    auto ha = host->StartCoroutine(host->Ticker(0.1f, &a));
    host->StartCoroutine(host->Ticker(0.1f, &b));
    host->StopCoroutine(ha);
    Frames(7, 1.0 / 60.0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    host->StopAllCoroutines();
    Frames(12, 1.0 / 60.0);
    EXPECT_EQ(b, 1);

    host->StartCoroutine(host->Ticker(0.1f, &a));
    host->gameObject()->SetActive(false);
    Frames(12, 1.0 / 60.0);
    EXPECT_EQ(a, 0) << "deactivation stops routines";
    EXPECT_FALSE(host->StartCoroutine(host->Immediate()).IsRunning()) << "nothing starts on an inactive object";

    host->gameObject()->SetActive(true);
    host->StartCoroutine(host->Parent());
    GameObject::Destroy(host->gameObject());
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(engine().routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperation) {
    Host* host = NewHost();
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    auto op = std::make_shared<engine::AsyncOperation>();
    host->StartCoroutine(host->Async(op));
    Frames(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    op->Fail("no network");
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"until", "async failed"}));
}

TEST_F(RoutineTest, RoutineStartedInStartRunsItsFirstStepThere) {
    struct Starter : engine::Component {
        std::vector<std::string> log;
        void Start() override {
            log.push_back("start");
            StartCoroutine(Body());
            log.push_back("start end");
        }
        Routine Body() {
            log.push_back("body");
            co_await engine::WaitForSeconds(0.1f);
            log.push_back("later");
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    Step();
    EXPECT_EQ(s->log, (std::vector<std::string>{"start", "body", "start end"}));
    Frames(10);
    EXPECT_EQ(s->log.back(), "later");
}

// a->StartCoroutine(b->Body()): b's member routine must not outlive b.
TEST_F(RoutineTest, AMemberRoutineIsTiedToItsOwnObjectToo) {
    Host* a = NewHost();
    Host* b = GameObject::Create("B")->AddComponent<Host>();
    int ticks = 0;
    engine::RoutineHandle r = a->StartCoroutine(b->Ticker(0.1f, &ticks));
    Frames(10);
    EXPECT_GT(ticks, 0);
    GameObject::Destroy(b->gameObject());
    const int before = ticks;
    Frames(20);
    EXPECT_EQ(ticks, before) << "stopped with b, from the Destroy call on";
    EXPECT_FALSE(r.IsRunning());

    // A lambda routine is tied to its starter only.
    Host* c = GameObject::Create("C")->AddComponent<Host>();
    Host* d = GameObject::Create("D")->AddComponent<Host>();
    int lambdaTicks = 0;
    auto body = [](int* n) -> Routine {
        while (true) {
            co_await engine::NextFrame();
            ++*n;
        }
    };
    engine::RoutineHandle lr = c->StartCoroutine(body(&lambdaTicks));
    GameObject::Destroy(d->gameObject());
    Frames(3);
    EXPECT_EQ(lambdaTicks, 3);
    GameObject::Destroy(c->gameObject());
    Step();
    EXPECT_FALSE(lr.IsRunning());
    EXPECT_EQ(lambdaTicks, 3);
}

TEST_F(RoutineTest, NoRoutineResumesOnceItsOwnerIsDestroyPending) {
    struct Killer : engine::Component {
        engine::Handle<GameObject> victim;
        void Update() override { GameObject::Destroy(victim.Get()); }
    };
    // The killer's Update runs before the routine step of the same frame.
    Host* host = NewHost();
    int ticks = 0;
    host->StartCoroutine(host->Ticker(0.0f, &ticks));
    auto* killer = GameObject::Create("K")->AddComponent<Killer>();
    Step();
    EXPECT_EQ(ticks, 1);
    killer->victim = host->gameObject();
    Step();
    EXPECT_EQ(ticks, 1) << "destroyed this frame: the routine does not run again";
}

TEST_F(RoutineTest, AParentSwitchedOffWhileItsChildEndedInTheFirstStepStaysStopped) {
    struct Switcher : engine::Component {
        std::vector<std::string> log;
        Routine Child() {
            gameObject()->SetActive(false);
            log.push_back("child");
            co_return;
        }
        Routine Parent() {
            co_await Child();
            log.push_back("parent went on");
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Switcher>();
    engine::RoutineHandle h = s->StartCoroutine(s->Parent());
    EXPECT_EQ(s->log, std::vector<std::string>{"child"});
    EXPECT_FALSE(h.IsRunning());
    s->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(s->log, std::vector<std::string>{"child"});
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterTheNextFixedStepsPhysics) {
    std::vector<std::string> order;
    engine().AddHook(engine::FramePhase::Physics, [&] { order.push_back("physics"); });
    struct Shooter : engine::Component {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override { order->push_back("fixed"); }
        Routine Body() {
            co_await engine::WaitForFixedUpdate();
            order->push_back("resumed");
            co_await engine::WaitForFixedUpdate();
            order->push_back("resumed again");
        }
    };
    auto* shooter = GameObject::Create("S")->AddComponent<Shooter>();
    shooter->order = &order;
    Step(0.01); // Start; no fixed step yet (0.01 of 0.02)
    shooter->StartCoroutine(shooter->Body());
    Step(0.005); // still no fixed step: it waits
    EXPECT_TRUE(order.empty());
    Step(0.025); // two fixed steps in this frame
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "physics", "resumed", "fixed", "physics", "resumed again"}));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectRunsOnToItsNextWaitThenStops) {
    // A panel's closing routine hides its own panel, then finishes its step.
    struct Panel : engine::Component {
        std::vector<std::string> log;
        Routine Close() {
            co_await engine::WaitForSecondsRealtime(0.5f);
            gameObject()->SetActive(false);
            log.push_back("after deactivation");
            co_await engine::NextFrame();
            log.push_back("never");
        }
    };
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    auto handle = panel->StartCoroutine(panel->Close());
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(panel->log, (std::vector<std::string>{"after deactivation"}));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(handle.IsRunning());
    panel->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(panel->log.size(), 1u) << "stopped, not paused: reactivating does not resume it";
}

} // namespace
