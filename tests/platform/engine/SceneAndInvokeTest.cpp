/*
 * Drives the engine frame by frame through its fixture and checks what has changed after a known
 * number of steps. Work is queued first (delayed calls, scene loads, main-thread posts, screen
 * turns), and the assertions before and after each Step pin down the frame in which it takes
 * effect. Much of this goes through static services such as SceneManager, Screen, Random and
 * SortingLayers, so the order of calls inside a test matters. The rounding, random and sorting
 * layer tests need no running engine and use plain TEST.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/SortingLayers.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using engine::SceneManager;

namespace {

class Caller : public engine::Component {
public:
    int calls = 0;
    // The name is registered in the constructor so that Invoke can find it as soon as AddComponent
    // returns.
    Caller() { DefineInvokable("Ping", [this] { ++calls; }); }
};

class SceneAndInvokeTest : public testing_support::EngineTest {};

TEST_F(SceneAndInvokeTest, DelayedCallsRunOnGameTimeSurviveDeactivationAndDieWithTheOwner) {
    auto* c = GameObject::Create("C")->AddComponent<Caller>();
    c->Invoke("Ping", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    c->gameObject()->SetActive(false);
    // Delays count scaled time: at scale 0.5, nine frames of 0.1 s give 0.45 s, short of the 0.5 s
    // delay, and the tenth reaches it.
    engine().SetTimeScale(0.5f);
    engine().RunFrames(9, 0.1); // 0.45 s of game time
    EXPECT_EQ(c->calls, 0);
    engine().Step(0.1);
    EXPECT_EQ(c->calls, 1) << "runs though the object is inactive";
    EXPECT_FALSE(c->IsInvoking());

    // At full scale the three frames end at 0.1, 0.2 and 0.3 s, one call each, so calls goes from
    // 1 to 4. The object is still inactive here.
    c->InvokeRepeating("Ping", 0.1f, 0.1f);
    engine().SetTimeScale(1.0f);
    engine().RunFrames(3, 0.1);
    EXPECT_EQ(c->calls, 4);
    c->CancelInvoke("Ping");
    engine().RunFrames(3, 0.1);
    EXPECT_EQ(c->calls, 4);

    c->Invoke("Ping", 0.1f);
    // The call is still pending when its owner is destroyed. The pointer c must not be read after
    // the frames below.
    GameObject::Destroy(c->gameObject());
    engine().RunFrames(3, 0.1); // no crash, no call into a destroyed owner

    testing_support::LogCapture log;
    auto* d = GameObject::Create("D")->AddComponent<Caller>();
    // An unknown name is rejected at the Invoke itself: the message is logged before any frame
    // runs and nothing stays pending.
    d->Invoke("Missing", 0.0f);
    EXPECT_TRUE(log.Contains("'Missing' is not a method"));
    EXPECT_FALSE(d->IsInvoking());
}

TEST_F(SceneAndInvokeTest, SceneChangeKeepsSurvivorsAndHoldsAsyncActivation) {
    std::vector<std::string> events;
    // The callback builds the scene's objects when the scene is loaded, not when it is registered.
    SceneManager::RegisterScene("scene_A", [&] { GameObject::Create("OfA"); });
    SceneManager::RegisterScene("scene_B", [&] { GameObject::Create("OfB"); });
    SceneManager::AddSceneLoadedListener([&](const std::string& n) { events.push_back("loaded " + n); });
    SceneManager::AddSceneUnloadedListener([&](const std::string& n) { events.push_back("unloaded " + n); });

    SceneManager::LoadScene("scene_A");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "") << "the load takes effect at the end of the frame";
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "scene_A");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // The child is created under a root already marked to survive, and takes over that root's
    // scene name without a DontDestroyOnLoad call of its own.
    GameObject* child = GameObject::Create("KeeperChild", keeper->transform());
    // A handle turns empty when its object is destroyed, so it can be tested after the scene
    // change, where a raw pointer would dangle.
    engine::Handle<GameObject> ofA(GameObject::Find("OfA"));
    ASSERT_TRUE(ofA);

    auto op = SceneManager::LoadSceneAsync("scene_B");
    ASSERT_TRUE(op);
    // While activation is withheld, progress stops at 0.9 and scene_A stays active however many
    // frames pass. Allowing it lets the next Step finish the change.
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->PercentComplete(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "scene_A");
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "scene_B");
    EXPECT_FALSE(ofA) << "the old scene's objects are gone";
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(child->sceneName(), "DontDestroyOnLoad");
    EXPECT_NE(GameObject::Find("OfB"), nullptr);
    // The old scene is reported unloaded before the new one is reported loaded. The first load has
    // no unload entry, since no named scene was active before it.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded scene_A", "unloaded scene_A", "loaded scene_B"}));

    testing_support::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("scene_None"), nullptr);
    EXPECT_TRUE(log.Contains("not registered"));
}

TEST_F(SceneAndInvokeTest, MainThreadCallbacksNeverRunInsideThePost) {
    int delivered = 0;
    engine::MainThreadQueue::Main().Post([&] { ++delivered; });
    // The second argument holds the callback back by two further frames: it runs in the third
    // Step, so delivered reads 1, 1, 2.
    engine::MainThreadQueue::Main().Post([&] { ++delivered; }, 2);
    EXPECT_EQ(delivered, 0);
    Step();
    EXPECT_EQ(delivered, 1);
    Step();
    EXPECT_EQ(delivered, 1);
    Step();
    EXPECT_EQ(delivered, 2);
}

TEST_F(SceneAndInvokeTest, DeviceClockFollowsTheRunClock) {
    EXPECT_EQ(engine::DeviceClock::UtcNow(), FixedUtcNow());
    EXPECT_EQ(engine::DeviceClock::Now().Hour(), 13);
    EXPECT_EQ(engine::DeviceClock::Now().Kind(), engine::DateTimeKind::Local);
    // Sixty frames of 0.5 s move the clock by exactly 30 s, with no dependence on how long the
    // test really takes.
    Frames(60, 0.5);
    EXPECT_EQ(engine::DeviceClock::UtcNow(), FixedUtcNow().AddSeconds(30));
    // The expected total is 30 + 100 + 1/60, about 130.017 s. The tolerance of 0.002 s is well
    // below one frame, so a missing or doubled frame would fail.
    engine().SimulateBackground(100);
    // 30 s of frames, the 100 s spell, and the frame after it.
    EXPECT_NEAR((engine::DeviceClock::UtcNow() - FixedUtcNow()).TotalSeconds(), 130.0 + 1.0 / 60.0, 0.002);
}

TEST(Numbers, RoundingHelpers) {
    // The halves and negatives are where the four modes part: 2.5 rounds to the even 2 while 1.5
    // also gives 2, and -1.5 floors to -2 but truncates to -1.
    struct Case { double v; int halfEven; int floor; int ceil; int trunc; } cases[] = {
        {0.5, 0, 0, 1, 0}, {1.5, 2, 1, 2, 1}, {2.5, 2, 2, 3, 2}, {-0.5, 0, -1, 0, 0},
        {-1.5, -2, -2, -1, -1}, {-2.7, -3, -3, -2, -2}, {3.49, 3, 3, 4, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Mathf::RoundToInt(c.v), c.halfEven) << c.v;
        EXPECT_EQ(engine::Mathf::FloorToInt(c.v), c.floor) << c.v;
        EXPECT_EQ(engine::Mathf::CeilToInt(c.v), c.ceil) << c.v;
        EXPECT_EQ(engine::Mathf::TruncToInt(c.v), c.trunc) << c.v;
    }
    // Single precision: 0.1f * 3 is not 0.3 in doubles.
    EXPECT_NE(static_cast<double>(engine::Mathf::Single(0.1) * 3.0f), 0.3);
}

TEST(RandomTest, SeededRunsRepeatAndScriptedValuesComeFirst) {
    engine::Random::InitState(42);
    std::vector<int> first;
    // The integer Range leaves out its upper bound, so Range(1, 101) yields 1 to 100, as the
    // bounds check below confirms.
    for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(1, 101));
    engine::Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(1, 101), first[static_cast<size_t>(i)]);
    for (int v : first) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 100);
    }
    // Scripted values are consumed in order, one per Range call, and still obey the range asked
    // for: 250 becomes 100, the largest value Range(1, 101) can give.
    engine::Random::Script({5, 250, 0.75});
    EXPECT_EQ(engine::Random::Range(2, 6), 5);
    EXPECT_EQ(engine::Random::Range(1, 101), 100) << "clamped into the range";
    EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 1.0f), 0.75f);
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u);
    // An empty range returns its lower bound.
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

TEST_F(SceneAndInvokeTest, ScreenTurnsAsScripted) {
    using engine::Screen;
    using engine::ScreenOrientation;
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_GT(Screen::width(), Screen::height());
    // The count starts with the request: two frames leave the old orientation in place and the
    // third applies the new one.
    Screen::ScriptTurn(engine::OrientationTurn::AfterFrames, 3);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Frames(2);
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::LandscapeLeft);
    Step();
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::Portrait);
    // With Never, a request is accepted without effect, so Portrait remains after ten frames.
    Screen::ScriptTurn(engine::OrientationTurn::Never);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Frames(10);
    EXPECT_EQ(Screen::currentOrientation(), ScreenOrientation::Portrait);
}

} // namespace

namespace {

TEST(SortingLayersTest, KeepTheGivenOrderAndDrawUnknownNamesAsDefault) {
    using engine::SortingLayers;
    // The repeated "background" is dropped and the first position kept, which gives background 0,
    // Default 1, foreground 2.
    SortingLayers::Define({"background", "Default", "foreground", "background"});
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"background", "Default", "foreground"}));
    EXPECT_EQ(SortingLayers::IndexOf("nope"), -1);
    // IndexOf reports an unknown name as -1, while DrawIndexOf falls back to the index of Default,
    // here 1.
    EXPECT_EQ(SortingLayers::DrawIndexOf("nope"), 1);
    // Adding a known name returns its existing index; a new name goes to the end, after indices 0
    // to 2.
    EXPECT_EQ(SortingLayers::Add("background"), 0);
    EXPECT_EQ(SortingLayers::Add("ui"), 3);
    // Define replaces the whole list. Default has to exist for the fallback, so it is put in front
    // when the given names lack it.
    SortingLayers::Define({"foreground"});
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "foreground"}));
    // The layer list is static and would otherwise carry over into later tests.
    SortingLayers::ResetForTests();
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default"}));
}

} // namespace
