/*
 * Makes script code throw at the points where the engine calls into it, and checks that the fault
 * is caught, logged with its place, and kept from stopping other work. Most faults come from
 * dereferencing an empty Handle, which throws MissingReferenceError; others are thrown directly.
 * Components record their calls in gCalls, and gFaulty selects which call throws, so a test sets
 * gFaulty before it creates the object. LogCapture collects the log lines, and faults it sees are
 * not counted against the test by the fixture. The last two tests check that counting and the
 * capture itself.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/ScriptGuard.hpp"
#include "platform/ui/Event.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using testing_support::LogCapture;

namespace {

// Entries have the form "Object.Call", in the order the engine made the calls.
std::vector<std::string> gCalls;
std::string gFaulty; // the call that throws, on the object named "Bad"

class Target : public engine::Component {
public:
    int value = 7;
};

// Throws from the call named in gFaulty when on "Bad"; records every call it gets.
class Faulty : public engine::Component {
public:
    engine::Handle<Target> target; // never set: dereferencing it is the fault
    void Awake() override { Call("Awake"); }
    void OnEnable() override { Call("OnEnable"); }
    void Start() override { Call("Start"); }
    void Update() override { Call("Update"); }
    void FixedUpdate() override { Call("FixedUpdate"); }
    void LateUpdate() override { Call("LateUpdate"); }
    void OnDisable() override { Call("OnDisable"); }
    void OnDestroy() override { Call("OnDestroy"); }
    // "Pause" and "Focus" are shorter than the method names the engine logs; the life cycle test
    // maps them back.
    void OnApplicationPause(bool) override { Call("Pause"); }
    void OnApplicationFocus(bool) override { Call("Focus"); }

    void Call(const std::string& what) {
        // Recorded before the throw, so a faulty call appears in gCalls too and can be told from
        // one that was never made.
        gCalls.push_back(name() + "." + what);
        if (what == gFaulty && name() == "Bad") (void)target->value;
    }
};

class ScriptFaultTest : public testing_support::EngineTest {
protected:
    // Both globals outlive a fixture. A gFaulty left from an earlier test would make the next
    // "Bad" object throw.
    ScriptFaultTest() {
        gCalls.clear();
        gFaulty.clear();
    }
    static bool Called(const std::string& call) {
        for (const auto& c : gCalls)
            if (c == call) return true;
        return false;
    }
};

TEST_F(ScriptFaultTest, EmptyHandleThrowsMissingReferenceNamingTheType) {
    engine::Handle<Target> empty;
    // A try block instead of EXPECT_THROW, because the message has to be read: it must name the
    // handle's type.
    try {
        (void)empty->value;
        FAIL() << "no throw";
    } catch (const engine::MissingReferenceError& e) {
        EXPECT_NE(std::string(e.what()).find("Target"), std::string::npos) << e.what();
    }
    GameObject* go = GameObject::Create("T");
    engine::Handle<Target> live(go->AddComponent<Target>());
    EXPECT_EQ((*live).value, 7);
    GameObject::Destroy(go);
    Step();
    EXPECT_THROW((void)*live, engine::MissingReferenceError) << "a handle to a destroyed object is empty too";
    EXPECT_EQ(live.Get(), nullptr) << "Get stays the quiet form";
}

// Each call throwing once: the fault is logged once, with the component's
// type, the object's path and the call, and the other objects go on.
TEST_F(ScriptFaultTest, EachLifeCycleCallIsGuardedOnItsOwn) {
    for (const char* call : {"Awake", "OnEnable", "Start", "Update", "FixedUpdate", "LateUpdate", "OnDisable", "OnDestroy",
                             "Pause", "Focus"}) {
        SCOPED_TRACE(call);
        // The fixture constructor runs once for the whole test, so each round clears the record
        // itself. The new LogCapture likewise starts its count at zero.
        gCalls.clear();
        gFaulty = call;
        LogCapture log;
        GameObject* root = GameObject::Create("Root");
        GameObject::Create("Bad", root->transform())->AddComponent<Faulty>();
        GameObject::Create("Good")->AddComponent<Faulty>();
        // A step of 0.02 s is long enough for one FixedUpdate, which the default Step in the next
        // test does not reach.
        Step(0.02);
        engine().SetApplicationPause(true);
        engine().SetApplicationPause(false);
        engine().SetApplicationFocus(false);
        // Destroying the root takes its child "Bad" along, which brings on OnDisable and
        // OnDestroy. It comes before the second Step, so a faulty Update, FixedUpdate or
        // LateUpdate throws once and not twice.
        GameObject::Destroy(root);
        Step(0.02);
        EXPECT_EQ(log.Count("Script fault in"), std::string(call) == "Pause" ? 2 : 1) << "pause and resume: two calls";
        const std::string verb = std::string(call) == "Pause" ? "OnApplicationPause"
                                 : std::string(call) == "Focus" ? "OnApplicationFocus"
                                                                : call;
        EXPECT_TRUE(log.Contains("Faulty at Root/Bad, " + verb + ": MissingReferenceError"));
        EXPECT_TRUE(Called("Good.Update")) << "the frame went on";
        EXPECT_TRUE(Called("Good.LateUpdate"));
        EXPECT_TRUE(Called("Bad.OnDestroy")) << "a fault ends no later call of the faulty one";
        // "Good" is still alive here. Without this, each round would leave one more behind to
        // record calls in the next.
        for (GameObject* go : engine().objects()) GameObject::Destroy(go);
        Step();
    }
}

TEST_F(ScriptFaultTest, AFaultInAwakeStillLetsOnEnableAndStartRun) {
    LogCapture log;
    gFaulty = "Awake";
    GameObject::Create("Bad")->AddComponent<Faulty>();
    Step();
    // The exact list shows that the fault in Awake neither skips nor repeats a later call.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"Bad.Awake", "Bad.OnEnable", "Bad.Start", "Bad.Update", "Bad.LateUpdate"}));
    EXPECT_EQ(log.Count("Script fault in"), 1);
}

class Scripted : public engine::Component {
public:
    engine::Handle<Target> missing;
    int ran = 0;
    // Awake runs within AddComponent, so both names are known when the test calls Invoke straight
    // afterwards.
    void Awake() override {
        DefineInvokable("Boom", [this] { (void)missing->value; });
        DefineInvokable("Fine", [this] { ++ran; });
    }
    engine::Routine Body() {
        // Waiting a frame first moves the throw into a resumed step, away from the StartCoroutine
        // call.
        co_await engine::NextFrame();
        (void)missing->value;
        ++ran; // never reached
    }
    engine::Routine Waits() {
        // Here the predicate throws while the routine is suspended, a different path from a throw
        // in the routine's own body.
        co_await engine::WaitUntil([this] { return missing->value > 0; });
        ++ran; // never reached
    }
};

TEST_F(ScriptFaultTest, DelayedCallsRoutinesAndPredicatesAreGuarded) {
    LogCapture log;
    auto* s = GameObject::Create("S")->AddComponent<Scripted>();
    // "Boom" is queued ahead of "Fine" with the same delay. If its fault escaped, "Fine" would be
    // lost and ran would stay 0.
    s->Invoke("Boom", 0);
    s->Invoke("Fine", 0);
    s->StartCoroutine(s->Body());
    s->StartCoroutine(s->Waits());
    Frames(3);
    EXPECT_EQ(s->ran, 1) << "the delayed call after the faulty one ran";
    EXPECT_TRUE(log.Contains("Scripted at S, delayed call 'Boom': MissingReferenceError"));
    EXPECT_TRUE(log.Contains("Scripted at S, routine step: MissingReferenceError"));
    // The predicate would be polled in further frames if the routine were still waiting, so a
    // count of one over three frames shows it was dropped.
    EXPECT_EQ(log.Count("WaitUntil predicate"), 1) << "a predicate that threw ends its routine";
    EXPECT_EQ(engine().routines().ActiveCount(), 0u);
}

TEST_F(ScriptFaultTest, HooksQueueRepliesListenersAndSceneListenersAreGuarded) {
    LogCapture log;
    int after = 0;
    // For hooks, posts and UI listeners, the throwing callback is added before a harmless one.
    // Each harmless one adds 1 to after, so the total of 3 shows that none was skipped.
    engine().AddHook(engine::FramePhase::Input, [] { throw std::runtime_error("hook"); });
    engine().AddHook(engine::FramePhase::Input, [&] { ++after; });
    engine::MainThreadQueue::Main().Post([] { throw std::runtime_error("reply"); });
    engine::MainThreadQueue::Main().Post([&] { ++after; });
    ui::Event<> clicked;
    clicked.AddListener([] { throw std::runtime_error("listener"); });
    clicked.AddListener([&] { ++after; });
    engine().RegisterScene("Next", [] {});
    engine().AddSceneLoadedListener([](const std::string&) { throw std::runtime_error("loaded"); });
    engine::SceneManager::LoadScene("Next");
    Step();
    // The result counts both listeners, including the one that threw.
    EXPECT_EQ(clicked.Invoke(), 2);
    EXPECT_EQ(after, 3);
    for (const char* line : {"hook: hook", "main-thread reply: reply", "UI listener: listener", "scene loaded listener: loaded"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

class ThrowsOnTheWayOut : public engine::Component {
public:
    void OnDisable() override { throw std::runtime_error("disable"); }
    // An int is no std::exception and has no what(), so the log can only call it an unknown
    // exception.
    void OnDestroy() override { throw 42; }
};

TEST_F(ScriptFaultTest, TeardownCatchesToo) {
    LogCapture log;
    {
        // No Step runs in this scope, so both calls come from the engine's destructor. An
        // exception leaving a destructor would normally end the program through std::terminate,
        // which is why teardown needs its own guard.
        engine::Engine inner;
        GameObject::Create("X")->AddComponent<ThrowsOnTheWayOut>();
    }
    EXPECT_TRUE(log.Contains("ThrowsOnTheWayOut at X, OnDisable: disable"));
    EXPECT_TRUE(log.Contains("ThrowsOnTheWayOut at X, OnDestroy: an unknown exception"));
}

TEST_F(ScriptFaultTest, AnUnexpectedFaultFailsTheTestAndExpectingItPasses) {
    gFaulty = "Update";
    GameObject::Create("Bad")->AddComponent<Faulty>();
    {
        LogCapture quiet;
        Step();
    }
    EXPECT_EQ(UncapturedScriptFaults(), 0) << "lines a capture saw count as expected";
    Step();
    EXPECT_EQ(UncapturedScriptFaults(), 1) << "outside a capture the fault is counted against the test";
    // Announces the one uncaptured fault to the fixture, which would otherwise hold it against
    // this test.
    ExpectScriptFaults(1);
}

TEST_F(ScriptFaultTest, LogCaptureRestoresTheSinkItReplaced) {
    std::vector<std::string> outer;
    // The line is copied into a string, because a string_view does not keep its text alive.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { outer.emplace_back(line); });
    {
        LogCapture inner;
        engine::Log::Warning("inner");
        EXPECT_TRUE(inner.Contains("inner"));
    }
    engine::Log::Warning("outer");
    // The sink refers to the local vector outer and has to be removed before that goes out of
    // scope.
    engine::Log::SetSink({});
    EXPECT_EQ(outer, std::vector<std::string>{"outer"});
}

} // namespace
