// A whole 90-second shooter match at 60 frames per second on the virtual
// clock, with a scripted player against the real enemies at their spawn
// limits (walking on paths), the bombers, chests and traps, and a fight with
// one boss (the laser boss, then the boomerang boss): it walks in a slow
// circle and keeps the aim stick pressed, so the gun auto-aims at the nearest
// enemy whenever it may fire; it switches guns every few seconds. The figures
// are MatchFrameMeter's, plus the path requests per second of play. Beside
// it, the cost of one path request on a 100 x 100 grid, the size the walkers'
// grid may reach: a winding route through long walls, and an open field.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "client/games/shooter/ShooterDefaultTuning.hpp"
#include "client/games/shooter/ShooterEnemyTemplates.hpp"
#include "client/games/shooter/ShooterGame.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtPathFollower.hpp"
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

namespace {

class ShooterMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // The enemies reach their limit and each of the four guns has had its turn
    // (a gun's pooled bullets wake when first shown).
    static constexpr int kWarmUpFrames = 21 * 60;

    /// `boss` 0: the laser boss, 1: the boomerang boss (both slots hold it, so the entrance brings it).
    explicit ShooterMatch(int boss) {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterShooterGame();
        const shootergame::EnemyTemplates real = shootergame::DefaultEnemyTemplates();
        shootergame::ShooterEnemyTemplates().bossLaser = boss == 0 ? real.bossLaser : real.bossBomerang;
        shootergame::ShooterEnemyTemplates().bossBomerang = shootergame::ShooterEnemyTemplates().bossLaser;
        engine::Random::InitState(2026);
        Json entry = Json::parse(ShooterDefaultTuningText());
        Json& t = entry["shootGameAttribut"];
        t["enemyMelee"]["spawnProbabilty"] = 100;
        t["enemyRange"]["spawnProbabilty"] = 100;
        // Sturdy walkers, so that they stay at their limits on their paths.
        t["enemyMelee"]["health"] = 400;
        t["enemyRange"]["health"] = 400;
        t["enemyMissile"]["spawnProbabilty"] = 100;
        t["enemyChest"]["spawnProbabilty"] = 100;
        t["obstacleAttribut"]["tntSpawnProb"] = 100;
        t["obstacleAttribut"]["electricSpawnProb"] = 100;
        t["bossRespawnDelay"] = 20.0;  // one fight, in the measured part
        t["bossRespawnProbability"] = 100;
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
        ShooterMatch match(static_cast<int>(state.range(0)));
        if (!match.Enter()) {
            state.SkipWithError("the shooter match did not start");
            return;
        }
        const uint64_t requests = ShtPathFollower::totalRequests;
        bench::MeasureMatchFrames(state, 91 * 60, ShooterMatch::kWarmUpFrames, [&match](int frame) { match.Play(frame); },
                                  [&match] { match.Frame(); }, Pooled);
        const double seconds = state.counters["frames_played"] / 60.0;
        state.counters["path_requests_per_s"] = seconds > 0 ? static_cast<double>(ShtPathFollower::totalRequests - requests) / seconds : 0;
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

BENCHMARK(BM_ShooterMatch)->Arg(0)->Arg(1)->ArgName("boss")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathRequest100)->Arg(1)->Arg(0)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
