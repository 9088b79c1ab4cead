// A whole 90-second shooter match at 60 frames per second on the virtual
// clock, with a scripted player against the enemy stand-ins at their spawn
// limit: it walks in a slow circle and keeps the aim stick pressed, so the
// gun auto-aims at the nearest enemy whenever it may fire; it switches guns
// every few seconds. The figures are MatchFrameMeter's. Beside it, the cost
// of one path request on a 100 x 100 grid, the size the walkers' grid may
// reach: a winding route through long walls, and an open field.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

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
#include "platform/services/PathGrid.hpp"
#include "bench/MatchFrameMeter.hpp"
#include "tests/support/match/MatchTest.hpp"
#include "tests/support/shooter/StandInEnemy.hpp"

namespace {

class ShooterMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // The enemies reach their limit and each of the four guns has had its turn
    // (a gun's pooled bullets wake when first shown).
    static constexpr int kWarmUpFrames = 21 * 60;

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

services::PathGrid PathGrid100(bool walls) {
    services::PathGrid grid({0, 0}, 100, 100, 1.0f);
    if (!walls) return grid;
    // Walls from alternate sides every ten columns: the route snakes through all of them.
    for (int x = 10; x < 100; x += 10)
        for (int y = 0; y < 90; ++y) grid.SetWalkable(x, (x / 10) % 2 ? y : 99 - y, false);
    return grid;
}

void BM_PathRequest100(benchmark::State& state) {
    services::PathGrid grid = PathGrid100(state.range(0) != 0);
    services::Path path;
    grid.FindPath({0.5f, 0.5f}, {99.5f, 99.5f}, path); // the search's memory, once
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        grid.FindPath({0.5f, 0.5f}, {99.5f, 99.5f}, path);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["max_us"] = micros.back();
    state.counters["waypoints"] = static_cast<double>(path.waypoints.size());
    state.SetLabel(state.range(0) ? "100 x 100, winding route" : "100 x 100, open field");
}

} // namespace

BENCHMARK(BM_ShooterMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathRequest100)->Arg(1)->Arg(0)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
