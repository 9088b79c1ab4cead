/*
 * Carries out what chicken tests ask for: it installs tunings, enters the scene, places or spawns
 * chickens, sends taps and reads the score. Install writes the database entry and so has to come
 * before EnterChicken; changes during a match go through Settings(). The helpers that reach into
 * the pool, the settings or the camera need an entered scene. Scripted draws are queued right
 * before the call or frame that uses them, so that nothing else takes them first.
 */
#include "tests/client/games/chicken/ChickenMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/chicken/ChickenDefaultTuning.hpp"
#include "client/games/chicken/ChickenGame.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Random.hpp"

namespace testing_support {

ChickenMatchTest::ChickenMatchTest() {
    RegisterChickenGame();
    // A fixed seed makes the draws that no test scripts the same in each run.
    engine::Random::InitState(23);
    Install(DefaultTuning());
}

// Parsed anew on each call, so a test can change its copy without touching another's.
Json ChickenMatchTest::DefaultTuning() { return Json::parse(ChickenDefaultTuningText())["chickenGameAttribut"]; }

// Takes the record unchecked, so a broken one gets through to the game's own loading. The whole
// entry is replaced, and nothing of an earlier Install stays behind.
void ChickenMatchTest::Install(const Json& chickenGameAttribut) {
    Json entry = {{"sceneName", kChickenGameScene}, {"gameName", "Chicken Tap"}, {"isPortraitScreen", true}};
    entry["chickenGameAttribut"] = chickenGameAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

// Quiet by waiting: the timers are set to 10000 or 100000 against a match of 600 seconds, so none
// runs out in time. The other values stay as shipped.
Json ChickenMatchTest::QuietTuning() {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    t["bossSpawnRate"] = 100000;
    // Done for each level, since a test that changes the level would otherwise bring spawns and
    // side moves back.
    for (Json& level : t["difficultLevelParam"]) {
        level["chickenSpawnRate"] = 100000;
        level["chickenMoveDelay"] = 100000;
    }
    return t;
}

// The game id has to be set before EnterMatch, which opens the scene. False means either that the
// scene was not entered or that play did not begin within 1000 frames.
bool ChickenMatchTest::EnterChicken(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kChickenGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = "Chicken Tap";
    return RunUntil([] { return Chicken() && Chicken()->gameState == GAME_STATE::ON_GAME; }, 1000);
}

void ChickenMatchTest::SpawnStep(std::initializer_list<double> draws) {
    // A reference to the level in play: a rate of 0 opens the step for the one frame below, and
    // the old rate closes it again.
    ChickenDiffParam& level = Settings()->currentDifficultParam;
    const float rate = level.chickenSpawnRate;
    level.chickenSpawnRate = 0.0f;
    engine::Random::Script(draws);
    Frames(1);
    level.chickenSpawnRate = rate;
}

void ChickenMatchTest::StandStill() { Settings()->speedChicken = {0.0f, 0.0f}; }

ChickenEnemyBehaviour* ChickenMatchTest::PutEnemy(int lane, float y, int type) {
    // Taken from the queue as a spawn would do, so the pool must still have an enemy waiting.
    ChickenEnemyBehaviour* enemy = Pool()->chickenEnemyPool.pop().Get();
    // The table slot drawn, then nothing else: a type's slots are found in the table.
    const auto& table = Pool()->indexPool();
    // Ends at the first slot that holds the type, or at kTableSize if no slot does.
    int slot = 0;
    while (slot < ChickenGamePool::kTableSize && table[static_cast<size_t>(slot)] != type) ++slot;
    // In jackpot mode the jackpot roll is drawn before the slot. A draw of 100 therefore goes
    // first to miss it; without it the slot number would be used up as the roll.
    const bool jackpotMode = GameScoreManagerPVP::Instance && GameScoreManagerPVP::Instance->OnJackpotMode;
    if (type == ChickenEnemyBehaviour::kJackpotIndex) engine::Random::Script({1});  // the jackpot roll passes
    else if (jackpotMode) engine::Random::Script({100, static_cast<double>(slot)});
    else engine::Random::Script({static_cast<double>(slot)});
    EXPECT_TRUE(enemy->SetVelocity(Pool()->LaneX(lane), y, lane));
    return enemy;
}

// An ally has no type to draw, so nothing is scripted here.
ChickenAllyBehaviour* ChickenMatchTest::PutAlly(int lane, float y) {
    ChickenAllyBehaviour* ally = Pool()->chickenAllyPool.pop().Get();
    ally->SetVelocity(Pool()->LaneX(lane), y, lane);
    return ally;
}

engine::Touch ChickenMatchTest::Finger(int id, engine::Vector2 screen, engine::TouchPhase phase) {
    engine::Touch touch;
    touch.fingerId = id;
    touch.position = screen;
    touch.phase = phase;
    return touch;
}

// The press and the release each get a frame of their own, so a tap moves the match on by two
// frames. Tests that count time must include them.
void ChickenMatchTest::TapAt(float x, float y) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({x, y, 0.0f});
    engine::Input::SetTouches({Finger(0, {screen.x, screen.y}, engine::TouchPhase::Began)});
    Frames(1);
    engine::Input::SetTouches({Finger(0, {screen.x, screen.y}, engine::TouchPhase::Ended)});
    Frames(1);
}

ChickenGameManager* ChickenMatchTest::Chicken() { return engine::GameObject::FindObjectOfType<ChickenGameManager>(); }

// -1 stands for no score manager, so a match that is not running cannot pass for a score of 0.
int ChickenMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int ChickenMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

// Goes by the hierarchy, so chickens under a switched-off pool do not count even if their own flag
// is still on.
std::vector<ChickenBehaviour*> ChickenMatchTest::ActiveChickens() {
    std::vector<ChickenBehaviour*> out;
    for (ChickenBehaviour* chicken : engine::GameObject::FindObjectsOfType<ChickenBehaviour>())
        if (chicken->gameObject()->activeInHierarchy()) out.push_back(chicken);
    return out;
}

engine::GameObject* ChickenMatchTest::Wumbo() { return Settings()->chickenWumbo->gameObject(); }

} // namespace testing_support
