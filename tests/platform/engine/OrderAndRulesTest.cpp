/*
 * Checks the order in which components wake and tick, and the rules for objects that are being
 * destroyed, detached or carried across scene loads. Order is observed through a global list to
 * which components log their object's name, their type's order number and the call. Scene changes
 * and destruction take effect in Step, so the tests look at the state before and after it. The
 * remaining tests cover frame time limits, vector helpers and random points, the last two without
 * an engine.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Vector3.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

std::vector<std::string> gCalls;

// A template, so that types with different orders share one body and differ in nothing but the
// number.
template <int Order>
class Ordered : public engine::Component {
public:
    // The order belongs to the type, not to an instance. Lower numbers go first, and negative ones
    // go ahead of the default-like 0 used by Plain.
    static constexpr int executionOrder = Order;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }

private:
    // Object name and order are joined without a separator, so "C-100.Start" is object C with
    // order -100.
    void Log(const char* what) { gCalls.push_back(name() + std::to_string(Order) + "." + what); }
};
using Singleton = Ordered<-100>;
using Plain = Ordered<0>;
using Late = Ordered<50>;

class OrderAndRulesTest : public testing_support::EngineTest {
protected:
    OrderAndRulesTest() { gCalls.clear(); }
    // Keeps the entries that end in the given text, in the order they were logged. Callers pass
    // the leading dot, because "Update" alone would also match LateUpdate.
    static std::vector<std::string> Only(const std::string& call) {
        std::vector<std::string> out;
        for (const auto& c : gCalls)
            if (c.size() > call.size() && c.compare(c.size() - call.size(), call.size(), call) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(OrderAndRulesTest, TypeOrderFirstThenCreationOrderForStartsAndTicks) {
    // A is created first but has the highest order, so it comes last. B and D tie at 0 and fall
    // back to creation order.
    GameObject::Create("A")->AddComponent<Late>();
    GameObject::Create("B")->AddComponent<Plain>();
    GameObject::Create("C")->AddComponent<Singleton>();
    GameObject::Create("D")->AddComponent<Plain>();
    Step();
    const std::vector<std::string> starts{"C-100.Start", "B0.Start", "D0.Start", "A50.Start"};
    EXPECT_EQ(Only(".Start"), starts);
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"C-100.Update", "B0.Update", "D0.Update", "A50.Update"}));
    EXPECT_EQ(Only(".LateUpdate"),
              (std::vector<std::string>{"C-100.LateUpdate", "B0.LateUpdate", "D0.LateUpdate", "A50.LateUpdate"}));
}

// A template builds the pool before the singleton it needs; inside the
// construction scope the singleton still wakes first, and the rest walks the
// built tree parent first.
TEST_F(OrderAndRulesTest, ConstructionWakesTypeOrderFirstThenTheTreeParentFirst) {
    {
        // Holds back every Awake until the scope ends at the closing brace, which is why the list
        // is still empty just before it.
        engine::ConstructionScope scope;
        GameObject* root = GameObject::Create("R");
        GameObject* second = GameObject::Create("S", root->transform());
        GameObject* first = GameObject::Create("F", root->transform());
        // F is created after S but moved in front of it, so that tree order and creation order
        // give different results.
        first->transform()->SetSiblingIndex(0);
        second->AddComponent<Plain>();
        first->AddComponent<Plain>();
        GameObject::Create("Pool", root->transform())->AddComponent<Plain>();
        root->AddComponent<Plain>();
        // Added last of R's components, yet expected first, since type order outranks everything
        // else.
        root->AddComponent<Singleton>();
        GameObject::Create("Other")->AddComponent<Plain>();
        EXPECT_TRUE(gCalls.empty());
    }
    // After the one component at -100 come those at 0: R itself, its children F, S and Pool in
    // sibling order, then the second root.
    EXPECT_EQ(Only(".Awake"), (std::vector<std::string>{"R-100.Awake", "R0.Awake", "F0.Awake", "S0.Awake", "Pool0.Awake",
                                                        "Other0.Awake"}));
    EXPECT_EQ(gCalls[1], "R-100.OnEnable") << "each component's OnEnable right after its Awake";
}

TEST_F(OrderAndRulesTest, WithEveryTypeAtZeroCreationOrderHolds) {
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name)->AddComponent<Plain>();
    Step();
    EXPECT_EQ(Only(".Start"), (std::vector<std::string>{"A0.Start", "B0.Start", "C0.Start"}));
    EXPECT_EQ(Only(".Update"), (std::vector<std::string>{"A0.Update", "B0.Update", "C0.Update"}));
}

class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

// Every query misses what was destroyed this frame; handles stay valid to its end.
TEST_F(OrderAndRulesTest, NoQueryFindsWhatWasDestroyedThisFrame) {
    GameObject* root = GameObject::Create("Root");
    root->tag = "Player";
    GameObject* child = GameObject::Create("Child", root->transform());
    // Both objects carry the same tag, so the tag query below would return two if it did not skip
    // the child.
    child->tag = "Player";
    Marker* onRoot = root->AddComponent<Marker>();
    Marker* second = root->AddComponent<Marker>();
    child->AddComponent<Marker>();
    // Destroying one component leaves its object and its other components in place.
    GameObject::Destroy(second);
    GameObject::Destroy(child);
    EXPECT_EQ(root->GetComponents<Marker>(), std::vector<Marker*>{onRoot});
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), std::vector<Marker*>{onRoot});
    // No object has this type, so the search down the tree ends with null.
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Child"), nullptr);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), std::vector<GameObject*>{root});
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(), std::vector<Marker*>{onRoot});
    // Even a handle made after the Destroy call is valid until the frame ends.
    engine::Handle<GameObject> handle(child);
    EXPECT_TRUE(handle.IsValid()) << "the handle stays valid until the end of the frame";
    // The pending child still counts here. Queries skip it, but it leaves the tree at the end of
    // the frame.
    EXPECT_EQ(root->transform()->childCount(), 1);
    Step();
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(OrderAndRulesTest, ADestroyPendingObjectCannotBeReparented) {
    testing_support::LogCapture log;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject::Destroy(b);
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(b->transform()->parent(), nullptr);
    // The refusal shows as a log message and an unchanged parent.
    EXPECT_TRUE(log.Contains("'B' is being destroyed and cannot be reparented"));
    Step();
    EXPECT_EQ(a->transform()->childCount(), 0);
}

TEST_F(OrderAndRulesTest, AChildDetachedFromASurvivorSurvivesLaterLoads) {
    // The scenes build nothing, as loading them matters here just for what it unloads.
    engine().RegisterScene("One", [] {});
    engine().RegisterScene("Two", [] {});
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    GameObject* child = GameObject::Create("Child", keeper->transform());
    engine::Handle<GameObject> detached(child);
    // Becoming a root does not move the child back into the current scene: it keeps the surviving
    // scene of its former parent.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->sceneName(), "DontDestroyOnLoad");
    engine::SceneManager::LoadScene("One");
    Step();
    // A second load, so that an object wrongly handed over to scene One would be unloaded now.
    engine::SceneManager::LoadScene("Two");
    Step();
    EXPECT_TRUE(detached.IsValid());
}

class SpawnsOnDestroy : public engine::Component {
public:
    // Set by the test after AddComponent, and it must stay valid until the component is destroyed.
    engine::Handle<GameObject>* spawned = nullptr;
    void OnDestroy() override { *spawned = GameObject::Create("Leftover"); }
};

TEST_F(OrderAndRulesTest, AnObjectCreatedInOnDestroyDuringAnUnloadGoesWithTheOldScene) {
    engine::Handle<GameObject> leftover;
    // The builder captures the handle by reference. Spawner is destroyed during the second Step,
    // while the handle is still in scope.
    engine().RegisterScene("Old", [&] { GameObject::Create("Spawner")->AddComponent<SpawnsOnDestroy>()->spawned = &leftover; });
    engine().RegisterScene("New", [] { GameObject::Create("Fresh"); });
    engine::SceneManager::LoadScene("Old");
    Step();
    engine::SceneManager::LoadScene("New");
    Step();
    // Leftover is created while Old is being taken down and has to go with it. Finding Fresh shows
    // that the new scene did load.
    EXPECT_FALSE(leftover.IsValid());
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
}

TEST_F(OrderAndRulesTest, DeltaTimeIsCappedAfterTheTimeScaleUnscaledIsNot) {
    engine().SetMaximumDeltaMicros(100000); // 0.1 s
    engine().SetTimeScale(4.0f);
    Step(0.05);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1f, 1e-6) << "0.05 x 4 = 0.2, capped at 0.1";
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.05f, 1e-6);
    engine().SetTimeScale(1.0f);
    // At scale 1 the same limit applies: 0.5 is cut to 0.1 for game time.
    Step(0.5);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.5f, 1e-6) << "not capped";
    // Thirty seconds away followed by one frame of 1/60 s. Neither clock reports the gap as a
    // step.
    engine().SimulateBackground(30.0, 1.0 / 60.0);
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 60.0f, 1e-6) << "the frame after a background spell is a normal step";
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6);
}

TEST(MathHelpers, AnglesAndMovesTowards) {
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 1}), 90.0f, 1e-4);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {0, -1}), 90.0f, 1e-4) << "unsigned";
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 0}), 180.0f, 1e-4);
    // A zero vector has no direction, so the angle is defined as 0 and not left to a division by
    // zero.
    EXPECT_EQ(Vector2::Angle({0, 0}, {1, 0}), 0.0f);
    // The last argument is the greatest distance covered: 3 of 10 here, while below the target at
    // distance 1 is reached exactly.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 3), Vector2(3, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {1, 0}, 3), Vector2(1, 0)) << "no overshoot";
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 5}, 2), Vector3(0, 0, 2));
    // 1 x 4 + 2 x 5 + 3 x 6 = 32.
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_EQ(Vector3::Cross({1, 0, 0}, {0, 1, 0}), Vector3(0, 0, 1));
}

TEST(MathHelpers, InsideUnitSphereTakesAFixedNumberOfDraws) {
    engine::Random::InitState(7);
    // The small tolerance leaves room for float rounding on points at the surface.
    for (int i = 0; i < 200; ++i) EXPECT_LE(engine::Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
    // Four values are scripted and three are taken, so one is left. The first 1.0 puts z at 1,
    // which on a length of 1 leaves nothing for x and y.
    engine::Random::Script({1.0, 0.25, 1.0, 0.5});
    const Vector3 p = engine::Random::insideUnitSphere();
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 1u) << "three draws, always";
    EXPECT_NEAR(p.magnitude(), 1.0f, 1e-5);
    EXPECT_NEAR(p.z, 1.0f, 1e-5) << "the first draw is z";
    // The script is shared static state, so the value left over would otherwise feed later draws.
    engine::Random::ClearScript();
}

} // namespace
