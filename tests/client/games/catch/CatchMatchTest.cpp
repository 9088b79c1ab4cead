/*
 * Builds the ground for the jewel-catch tests: it writes the game entry with its tuning, enters
 * the scene and reads the running match back. The constructor already installs the default, so a
 * test that wants another tuning calls Install again before EnterCatch. The helpers that reach the
 * tray, the pool or the manager look up live scene objects, so they are meant for use once the
 * match has been entered.
 */
#include "tests/client/games/catch/CatchMatchTest.hpp"

#include <nlohmann/json.hpp>

#include "client/games/catch/CatchDefaultTuning.hpp"
#include "client/games/catch/CatchGame.hpp"
#include "client/games/catch/CatchMovement.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"

namespace testing_support {

CatchMatchTest::CatchMatchTest() {
    RegisterCatchGame();
    // A fixed seed makes the draws that no test scripts come out the same on every run.
    engine::Random::InitState(17);
    Install(DefaultTuning());
}

Json CatchMatchTest::DefaultTuning() { return Json::parse(CatchDefaultTuningText())["catchGameAttribut"]; }

// Writes the whole entry anew, so nothing from an earlier Install remains.
void CatchMatchTest::Install(const Json& catchGameAttribut) {
    Json entry = {{"sceneName", kCatchGameScene}, {"gameName", "Jewel Catch"}, {"isPortraitScreen", true}};
    entry["catchGameAttribut"] = catchGameAttribut;
    DataCenter::gameDatabase[kGameId] = entry;
}

// The match lasts 600 s and the timers are set to 10000 s, so none of them comes due.
// Probabilities stay as they were: a test gets jewels of a kind back by giving it a short
// spawnRate.
Json CatchMatchTest::QuietTuning() {
    Json t = DefaultTuning();
    t["baseGameAttribut"]["timeGameDuration"] = 600;
    t["baseGameAttribut"]["difficultTimerMin"] = 10000;
    t["baseGameAttribut"]["difficultTimerMax"] = 10000;
    for (Json& kind : t["jewelNormalAttribut"]) kind["spawnRate"] = 10000;
    t["jewelBonusAttribut"]["spawnRate"] = 10000;
    t["jewelJackpotAttribut"]["spawnRate"] = 10000;
    for (Json& level : t["difficultLevelParam"]) level["thunderRate"] = 10000;
    return t;
}

bool CatchMatchTest::EnterCatch(MODE_EVENT mode) {
    TemporaryData::eventPropertyOnScore.eventStructure.gameID = kGameId;
    if (!EnterMatch(mode, "DUEL", true, kCatchGameScene)) return false;
    TemporaryData::eventPropertyOnScore.gameName = "Jewel Catch";
    // The manager may not exist in the first frames, so it is tested for null before its state is
    // read.
    return RunUntil([] { return Catch() && Catch()->gameState == GAME_STATE::ON_GAME; }, 1000);
}

bool CatchMatchTest::PayDemoTierFromMenu() {
    // The steps build on one another and stop at the first that fails. The match is not open yet
    // when this returns true, so callers wait for it.
    return Boot() && SignIn("AB12CD") && EnterMenu() && PayFirstTierFromMenu(kGameId);
}

bool CatchMatchTest::Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

void CatchMatchTest::ScriptDraws(int count, double value) {
    for (int i = 0; i < count; ++i) engine::Random::Script({value});
}

CatchManager* CatchMatchTest::Catch() { return engine::GameObject::FindObjectOfType<CatchManager>(); }

engine::Transform* CatchMatchTest::Tray() {
    CatchGameSingleton* settings = Settings();
    return settings ? settings->nampanTransform.Get() : nullptr;
}

// Sets the position directly, without the limits of a drag, and needs the scene to be loaded
// because Tray() is null before that.
void CatchMatchTest::MoveTray(float x) { Tray()->SetPosition({x, CatchMovement::kTrayY, 0.0f}); }

int CatchMatchTest::ActiveJewels(const std::string& namePrefix) {
    int count = 0;
    engine::Transform* falling = Pool()->jewelActiveParent.Get();
    for (int i = 0; i < falling->childCount(); ++i) {
        engine::GameObject* jewel = falling->GetChild(i)->gameObject();
        // rfind with position 0 can match at the start of the name alone, which makes it a prefix
        // test.
        if (jewel->activeSelf() && jewel->name.rfind(namePrefix, 0) == 0) ++count;
    }
    return count;
}

// A result of -1 means there is no score keeper, which keeps it apart from a match at 0 points.
int CatchMatchTest::Points() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : -1; }

int CatchMatchTest::Combo() { return GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->ComboCounter.Get() : -1; }

} // namespace testing_support
