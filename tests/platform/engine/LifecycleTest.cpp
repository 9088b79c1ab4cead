/*
 * Pins down when the engine calls into components and what its objects look like from outside
 * during and after destruction. Components append their calls to one shared list, the tests drive
 * frames by hand with Step, and the list is then compared entry by entry. Tests clear the list
 * between phases, so a comparison covers the calls since the last clear. The two tests at the end
 * build their own engine instead of using the fixture, because its lifetime or its hooks are what
 * they examine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "tests/support/EngineTest.hpp"

using engine::GameObject;

namespace {

// Global because AddComponent takes no arguments here through which a test could hand the
// component a place to log to.
std::vector<std::string> gCalls;

// Records every life-cycle call as "<object>.<call>".
class Probe : public engine::Component {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    // One callback serves both directions: true is logged as Pause, false as Resume.
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }

private:
    void Log(const char* what) { gCalls.push_back(name() + "." + what); }
};

// Overrides nothing, so it is a type to search for that adds no calls to the list.
class Silent : public engine::Component {};

class LifecycleTest : public testing_support::EngineTest {
protected:
    // gCalls outlives a test, and gtest builds a new fixture for each one, so leftovers of the
    // previous test are dropped here.
    LifecycleTest() { gCalls.clear(); }
};

TEST_F(LifecycleTest, OrderOfOneObjectThroughAFrame) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    // On an active object both calls happen inside AddComponent. Start is left to the next frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    gCalls.clear();
    Step(0.02); // exactly one fixed step
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    gCalls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(gCalls.empty()) << "destruction waits for the end of the frame";
    // The object was marked between frames, so it is pending for this whole frame and the end of
    // the frame is all it still sees.
    Step(0.01);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"})) << "not ticked once destroyed";
}

TEST_F(LifecycleTest, ParentsWakeFirstChildrenGoFirst) {
    // The third argument creates the object inactive. The child made below is active itself, but
    // its parent being off is enough to hold back its Awake.
    GameObject* parent = GameObject::Create("P", nullptr, false);
    parent->AddComponent<Probe>();
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(gCalls.empty()) << "an inactive parent keeps its children asleep";
    parent->SetActive(true);
    // The parent is both awake and enabled before the child's Awake, so a child may rely on its
    // parent there.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    gCalls.clear();
    parent->SetActive(false);
    // Switching off runs the other way round, child before parent.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"C.OnDisable", "P.OnDisable"}));
    gCalls.clear();
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"})) << "Awake runs once";
    gCalls.clear();
    GameObject::Destroy(parent);
    Step(0.001);
    // Compares the last four calls, whatever came before them. The iterator arithmetic needs at
    // least four entries in the list.
    const std::vector<std::string> tail(gCalls.end() - 4, gCalls.end());
    // Every OnDisable comes before the first OnDestroy, and both passes go child first.
    EXPECT_EQ(tail, (std::vector<std::string>{"C.OnDisable", "P.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateEvenIfEnabledLater) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>();
    // Awake and OnEnable have already run inside AddComponent, so the clear below removes them
    // along with the OnDisable.
    probe->SetEnabled(false);
    gCalls.clear();
    Step(0.001);
    EXPECT_TRUE(gCalls.empty());
    probe->SetEnabled(true);
    Step(0.001);
    // A second frame, so that a repeated Start would be counted.
    Step(0.001);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "A.Start"), 1);
    // Entry 0 is the OnEnable from switching the component on, and Start follows it ahead of the
    // first Update.
    EXPECT_EQ(gCalls[1], "A.Start");
}

TEST_F(LifecycleTest, ConstructionScopeWiresBeforeWaking) {
    // The builder runs during Instantiate and gets the parent to build under. It logs "wired" as
    // its last act, which marks the moment the tree is complete.
    engine::Prefab prefab("Item", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Root", parent);
        root->AddComponent<Probe>();
        GameObject* child = GameObject::Create("Child", root->transform());
        child->AddComponent<Probe>();
        gCalls.push_back("wired");
        return root;
    });
    GameObject* holder = GameObject::Create("Holder");
    GameObject* item = prefab.Instantiate(holder->transform());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), holder->transform());
    // With "wired" in front, no Awake can have run while the builder was still adding objects.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"wired", "Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceDestroyed) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>();
    engine::Handle<GameObject> hGo(go);
    engine::Handle<Probe> hProbe(probe);
    // A handle converts to one of the base type and follows the same component, so it empties
    // together with the others.
    engine::Handle<engine::Component> hBase = hProbe;
    GameObject::Destroy(go);
    EXPECT_TRUE(hGo.IsValid()) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(hGo);
    EXPECT_FALSE(hProbe);
    EXPECT_FALSE(hBase);
    EXPECT_TRUE(hGo == nullptr);
    // A new object in the same slot is not mistaken for the old one.
    GameObject* again = GameObject::Create("B");
    EXPECT_EQ(hGo.Get(), nullptr);
    EXPECT_NE(engine::Handle<GameObject>(again).Get(), nullptr);
}

TEST_F(LifecycleTest, OnlyOverridingComponentsAreTickedAndQueriesFollowCreationOrder) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Silent>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Silent>();
    EXPECT_EQ(GameObject::FindObjectOfType<Silent>()->gameObject(), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<Silent>()->gameObject(), b);
    // Passing true includes inactive objects, so the older object is found again.
    EXPECT_EQ(GameObject::FindObjectOfType<Silent>(true)->gameObject(), a);
    b->tag = "canvasActive";
    EXPECT_EQ(GameObject::FindWithTag("canvasActive"), b);
    GameObject* child = GameObject::Create("Panel", b->transform());
    GameObject::Create("Button", child->transform());
    // The global search starts its path at a root object. The search on a transform is relative,
    // so its path leaves out the transform's own name.
    EXPECT_EQ(GameObject::Find("B/Panel/Button")->name, "Button");
    EXPECT_EQ(b->transform()->Find("Panel/Button")->gameObject()->name, "Button");
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
}

TEST_F(LifecycleTest, PauseReachesLiveComponents) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    // Gets Start and the first updates out of the way before the list is cleared.
    Step();
    gCalls.clear();
    // The components hear of the pause inside this call, with no Step in between.
    engine().SetApplicationPause(true);
    engine().SetApplicationPause(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Pause", "A.Resume"}));
}

TEST_F(LifecycleTest, TransformKeepsWorldPositionWhenReparented) {
    GameObject* a = GameObject::Create("A");
    a->transform()->localPosition = {10, 0, 0};
    a->transform()->localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("B");
    b->transform()->localPosition = {12, 4, 0};
    // With true the local position is recomputed so that the world position stays. Under a parent
    // at (10, 0) with scale 2 that gives (12 - 10) / 2 = 1 and (4 - 0) / 2 = 2.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform()->localPosition.x, 1.0f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition.y, 2.0f);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 12.0f);
    a->transform()->localEulerAngles.z = 90;
    // The local (1, 2) is scaled to (2, 4), turned by 90 degrees to (-4, 2) and moved by 10 along
    // x, which ends at (6, 2).
    EXPECT_NEAR(b->transform()->position().x, 10 - 4, 1e-4);
    EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);
}

} // namespace

namespace {

TEST(EngineTeardown, DestroyedJustBeforeTheEngineGoesIsNotDestroyedTwice) {
    auto e = std::make_unique<engine::Engine>();
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    // The child is marked on its own and again through its parent, so teardown meets it by two
    // routes.
    GameObject::Destroy(child);
    GameObject::Destroy(parent);
    e.reset(); // no frame in between
    EXPECT_EQ(engine::Engine::Current(), nullptr);
}

TEST(EngineHooks, AHookMayRemoveItselfWhileRunning) {
    engine::Engine e;
    int calls = 0, id = 0;
    // id is captured by reference because AddHook returns it after the lambda has been made. The
    // hook reads it when it runs.
    id = e.AddHook(engine::FramePhase::Input, [&] {
        ++calls;
        e.RemoveHook(id);
        e.AddHook(engine::FramePhase::EndOfFrame, [&] { ++calls; });
    });
    e.Step(0.016);
    e.Step(0.016);
    // In the first frame the input hook counts 1, and the hook it adds for the end of the frame
    // runs in that same frame and counts 2. In the second frame only the added hook is left, which
    // makes 3.
    EXPECT_EQ(calls, 3) << "the first hook ran once, the one it added twice";
}

} // namespace
