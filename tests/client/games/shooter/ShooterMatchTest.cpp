/*
 * Builds the common ground for shooter match tests: it puts a game entry with the wanted tuning
 * into the game database, enters the match and offers readers for score, combo, enemies and effect
 * rings. The constructor installs the default tuning; a test that wants another calls Install
 * before EnterShooter.
 */
#include "tests/client/games/shooter/ShooterMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShooterDefaultTuning.hpp"
#include "client/games/shooter/ShooterGame.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"

namespace testing_support {

// The fixed seed makes random choices repeat from run to run.
ShooterMatchTest::ShooterMatchTest() {
    UseStandInEnemies();
    RegisterShooterGame();
    engine::Random::InitState(29);
    Install(DefaultTuning());
}

// Parses the text anew on each call, so a test can change its copy without affecting others.
Json ShooterMatchTest::DefaultTuning() { return Json::parse(ShooterDefaultTuningText())["shootGameAttribut"]; }

// Replaces the whole entry, so the last call before entering wins.
void ShooterMatchTest::Install(const Json& shootGameAttribut) {
    Json entry = {{"sceneName", kShooterGameScene}, {"gameName", kShooterGameName}, {"isPortraitScreen", false}};
    entry["shootGameAttribut"] = shootGameAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

Json ShooterMatchTest::QuietTuning() {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    // Longer than the 600 of the match, so the level change does not come due.
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    for (const char* kind : {"enemyMelee", "enemyRange", "enemyMissile", "enemyChest"}) t[kind]["spawnProbabilty"] = 0;
    t["obstacleAttribut"]["tntSpawnProb"] = 0;
    t["obstacleAttribut"]["electricSpawnProb"] = 0;
    t["bossRespawnProbability"] = 0;
    t["healProbability"] = 0;
    return t;
}

bool ShooterMatchTest::EnterShooter(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", false, kShooterGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = kShooterGameName;
    // Game() is null until the scene has made its manager, hence the check before reading the
    // state.
    return RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
}

StandInEnemy* ShooterMatchTest::Spawn(SHT_ENEMY kind, engine::Vector2 at) {
    // The cast gives null if nothing was taken or the enemy is of another type; callers check for
    // it.
    auto* enemy = dynamic_cast<StandInEnemy*>(Settings()->TakeEnemy(kind));
    if (enemy) enemy->SpawnUnit(at, true);
    return enemy;
}

int ShooterMatchTest::Alive(SHT_ENEMY kind) {
    int count = 0;
    for (StandInEnemy* enemy : engine::GameObject::FindObjectsOfType<StandInEnemy>())
        if (!enemy->isBoss && enemy->kind == kind && enemy->gameObject()->activeSelf()) ++count;
    return count;
}

// -1 marks a missing score manager, which a score of 0 would hide.
int ShooterMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int ShooterMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

int ShooterMatchTest::ActiveIn(ShtEffectRing& ring) {
    int count = 0;
    for (size_t i = 0; i < ring.size(); ++i)
        if (ring.at(i) && ring.at(i)->activeSelf()) ++count;
    return count;
}

} // namespace testing_support
