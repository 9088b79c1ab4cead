/*
 * Builds minion matches that a test can steer. The constructor registers the game and stores a
 * tuning record in DataCenter::gameDatabase, and EnterMinion then starts the scene that plays on
 * it, so a changed record has to be installed before entering. Once the match runs, the spawn
 * helpers take pooled objects out of their queues and script the random draws of their entry,
 * while Tap feeds touches to the input and steps frames. The remaining helpers read score, combo
 * and active effects back from the live singletons.
 */
#include "tests/client/games/minion/MinionMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/minion/MinionDefaultTuning.hpp"
#include "client/games/minion/MinionGame.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionPlaneBehaviour.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace testing_support {

// The fixed seed makes unscripted draws repeat from run to run. A test that installs nothing plays
// on the default record stored here.
MinionMatchTest::MinionMatchTest() {
    RegisterMinionGame();
    engine::Random::InitState(23);
    Install(DefaultTuning());
}

Json MinionMatchTest::DefaultTuning() { return Json::parse(MinionDefaultTuningText())["minionCrushAttribut"]; }

// Overwrites the whole game entry, so a second call leaves nothing of the first.
void MinionMatchTest::Install(const Json& minionCrushAttribut) {
    Json entry = {{"sceneName", kMinionGameScene}, {"gameName", kMinionGameName}, {"isPortraitScreen", true}};
    entry["minionCrushAttribut"] = minionCrushAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

// At a rate scale of 1 a period of 10000 s cannot elapse in a 600 s match, so spawns come from the
// test alone.
Json MinionMatchTest::QuietTuning() {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    for (Json& kind : t["minionNormalAttribut"]) kind["spawnRate"] = 10000;
    t["minionJackpotAttribut"]["spawnRate"] = 10000;
    t["planeAttribut"]["spawnRate"] = 10000;
    return t;
}

bool MinionMatchTest::EnterMinion(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kMinionGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = kMinionGameName;
    return RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
}

namespace {
// The order is the one in which SetVelocity draws, so nothing else may draw between this call and
// SetVelocity.
void ScriptEntry(int side, float along, float drift) {
    engine::Random::Script({static_cast<double>(side), static_cast<double>(along), static_cast<double>(drift)});
}
} // namespace

MinionNormalBehaviour* MinionMatchTest::SpawnMinion(int kind, Side side, float along, float drift) {
    MinionGamePool* pool = Pool();
    auto& queue = kind < 0 ? pool->minionJackpotPool : pool->minionNormalPool[kind];
    // An empty queue gives null instead of a new object, so callers check the result before using
    // it.
    if (queue.empty()) return nullptr;
    MinionNormalBehaviour* minion = queue.pop().Get();
    ScriptEntry(side, along, drift);
    minion->SetVelocity();
    return minion;
}

MinionPlaneBehaviour* MinionMatchTest::SpawnPlane(Side side, float along, float drift) {
    MinionGamePool* pool = Pool();
    if (pool->planePool.empty()) return nullptr;
    MinionPlaneBehaviour* plane = pool->planePool.pop().Get();
    ScriptEntry(side, along, drift);
    plane->SetVelocity();
    return plane;
}

// The body's velocity is replaced as well, and the default of zero brings the object to a stop
// where it is put.
void MinionMatchTest::Hold(engine::Component& object, engine::Vector2 at, engine::Vector2 velocity) {
    object.transform()->SetPosition({at.x, at.y, 0.0f});
    if (auto* body = object.GetComponent<physics::Rigidbody2D>()) body->SetVelocity(velocity);
}

engine::Vector2 MinionMatchTest::ScreenOf(engine::Vector2 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {screen.x, screen.y};
}

void MinionMatchTest::Tap(engine::Vector2 world) {
    const engine::Vector2 screen = ScreenOf(world);
    // Began and Ended need a frame each, so a tap moves the match on by two frames.
    engine::Input::SetTouches({engine::Touch{.fingerId = 0, .position = screen, .deltaPosition = {}, .phase = engine::TouchPhase::Began}});
    Step(kFrame);
    engine::Input::SetTouches({engine::Touch{.fingerId = 0, .position = screen, .deltaPosition = {}, .phase = engine::TouchPhase::Ended}});
    Step(kFrame);
}

MinionGameManager* MinionMatchTest::Game() { return engine::GameObject::FindObjectOfType<MinionGameManager>(); }

std::vector<engine::GameObject*> MinionMatchTest::ActiveEffects(const std::string& name) {
    // Looks at direct children of the pool alone; an effect that was detached from it is not
    // found.
    std::vector<engine::GameObject*> out;
    engine::Transform* parent = Pool()->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (child->activeSelf() && child->name == name) out.push_back(child);
    }
    return out;
}

// Without a score manager the result is -1, which cannot be mistaken for a fresh score of 0.
int MinionMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int MinionMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

} // namespace testing_support
