// A whole 90-second shooter match at 60 frames per second on the virtual
// clock, with a scripted player against the enemy stand-ins at their spawn
// limit: it walks in a slow circle and keeps the aim stick pressed, so the
// gun auto-aims at the nearest enemy whenever it may fire; it switches guns
// every few seconds. The figures are MatchFrameMeter's.
#include <cmath>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShooterDefaultTuning.hpp"
#include "client/games/shooter/ShooterGame.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtShooterManager.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "bench/MatchFrameMeter.hpp"
#include "tests/support/match/MatchTest.hpp"
#include "tests/support/shooter/StandInEnemy.hpp"

namespace {

class ShooterMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 10 * 60;  // the enemies reach their limit

    ShooterMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        testing_support::UseStandInEnemies();
        RegisterShooterGame();
        engine::Random::InitState(2026);
        Json entry = Json::parse(ShooterDefaultTuningText());
        Json& t = entry["shootGameAttribut"];
        t["enemyMelee"]["spawnProbabilty"] = 100;
        t["enemyRange"]["spawnProbabilty"] = 100;
        t["bossRespawnProbability"] = 0;  // the stand-ins' boss neither moves nor fights
        DataCenter::gameDatabase["game_shooter"] = entry;
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_shooter";
    }
    void TestBody() override {}

    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", false, kShooterGameScene) &&
               RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static ShtShooterManager* Game() { return ShtShooterManager::Instance.Get(); }
    void Frame() { Step(kFrame); }

    void Play(int frame) {
        ShtPlayerMain* player = ShtPlayerMain::Instance.Get();
        if (!player || !player->jsMovement || !player->jsAim) return;
        const float t = static_cast<float>(frame) / 60.0f;
        player->jsMovement->input = {std::cos(t * 0.5f), std::sin(t * 0.5f)};
        player->jsAim->isPointerDown = true;
        if (frame % (5 * 60) == 0)
            if (ShtWeaponInventory* panel = ShtWeaponInventory::Instance.Get())
                panel->BtnAction_SwitchWeapon((panel->currentSlot() + 1) % 4);
    }
};

int Pooled() {
    const int enemies = ShtSingleton::Instance ? ShtSingleton::Instance->enemiesCreated() : 0;
    return enemies + static_cast<int>(engine::GameObject::FindObjectsOfType<ScorePopupDisplayer>(true).size());
}

void BM_ShooterMatch(benchmark::State& state) {
    for (auto _ : state) {
        ShooterMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the shooter match did not start");
            return;
        }
        bench::MeasureMatchFrames(state, 91 * 60, ShooterMatch::kWarmUpFrames, [&match](int frame) { match.Play(frame); },
                                  [&match] { match.Frame(); }, Pooled);
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_ShooterMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
