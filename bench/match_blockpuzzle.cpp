// A whole 60-second block-puzzle match at 60 frames per second on the virtual
// clock, with a scripted player who drags each active piece to the first place
// it fits (its finger fed to the engine's input, so that the drop, the clears
// and the fit tests run inside the frames): the cost of a frame of play
// (median and 99th percentile, and the frames in which a drop cleared sets,
// against the 16.7 ms budget) and the heap allocations per steady frame
// (operator new, counted by the replaced one) after the warm-up, the frames in
// which a pool grew by an object counted on their own.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/games/blockpuzzle/BlockBehvaiourGroup.hpp"
#include "client/games/blockpuzzle/BlockGrid.hpp"
#include "client/games/blockpuzzle/BlockPuzzleDefaultTuning.hpp"
#include "client/games/blockpuzzle/BlockPuzzleGame.hpp"
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"
#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

using testing_support::AllocationCounter;
using engine::Vector2;
using engine::Vector3;

// The match harness of the tests, driven by hand.
class PuzzleMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 5 * 60;

    PuzzleMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterBlockPuzzleGame();
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_blockpuzzle"] = Json::parse(BlockPuzzleDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_blockpuzzle";
    }
    void TestBody() override {}

    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kBlockPuzzleScene) &&
               RunUntil([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static BlockPuzzleManager* Manager() { return engine::GameObject::FindObjectOfType<BlockPuzzleManager>(); }
    void Frame() { Step(kFrame); }
};

Vector2 ToScreen(Vector2 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, s.y};
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

/// The player: picks the first active piece and the first cell where its
/// pivot fits, then presses, drags in two moves, holds three frames and lets go.
class Player {
public:
    /// The finger for the coming frame (none while idle).
    void Feed() {
        std::vector<engine::Touch> touches;
        if (step_ == 0) Choose();
        if (step_ > 0) {
            engine::Touch t{.fingerId = 0, .position = finger_, .phase = engine::TouchPhase::Stationary};
            switch (step_) {
            case 1: t.phase = engine::TouchPhase::Began; t.position = ToScreen(from_); break;
            case 2: t.phase = engine::TouchPhase::Moved; t.position = ToScreen((from_ + to_) * 0.5f); break;
            case 3: t.phase = engine::TouchPhase::Moved; t.position = ToScreen(to_); break;
            case 7: t.phase = engine::TouchPhase::Ended; t.position = ToScreen(to_); break;
            default: t.position = ToScreen(to_); break;
            }
            finger_ = t.position;
            touches.push_back(t);
            step_ = step_ == 7 ? 0 : step_ + 1;
        }
        engine::Input::SetTouches(std::move(touches));
    }
    int drags() const { return drags_; }

private:
    void Choose() {
        BlockSpawnController* spawner = BlockSpawnController::instance.Get();
        BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
        BlockPuzzleManager* manager = PuzzleMatch::Manager();
        if (!spawner || !settings || !manager || !BlockPuzzleManager::IsAllowMoveBlock || manager->gameState != GAME_STATE::ON_GAME)
            return;
        for (const auto& slot : spawner->groupBlocksOnPoint) {
            BlockBehvaiourGroup* piece = slot.Get();
            if (!piece || !piece->isActiveBlock) continue;
            for (const BlockGridInArray& square : settings->squareBlocks) {
                for (const auto& cell : square.blocks) {
                    if (!cell) continue;
                    const Vector3 at = cell->transform()->position();
                    piece->mirrorTransform()->SetPosition(at);
                    if (!piece->IsCanDropBlock()) continue;
                    // The lifted pivot keeps its tray offset from the finger, 1.25 higher.
                    from_ = Flat(piece->transform()->position());
                    const Vector2 offset = Flat(piece->realBlocksTransform()->position()) - from_ + Vector2{0.0f, BlockBehvaiourGroup::kLift};
                    to_ = Flat(at) - offset;
                    step_ = 1;
                    ++drags_;
                    return;
                }
            }
        }
    }
    Vector2 from_{}, to_{}, finger_{};
    int step_ = 0;
    int drags_ = 0;
};

int Pooled() { return BlockSpawnController::instance ? BlockSpawnController::instance->objectsCreated() : 0; }

double Percentile(std::vector<double> v, int pct) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * static_cast<size_t>(pct) / 100)];
}

void BM_BlockPuzzleMatch(benchmark::State& state) {
    for (auto _ : state) {
        PuzzleMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the block-puzzle match did not start");
            return;
        }
        Player player;
        std::vector<double> micros, clearMicros;
        micros.reserve(61 * 60);
        long allocations = 0, framesCounted = 0, framesWithAllocations = 0;
        long growthAllocations = 0, growthFrames = 0, clears = 0;
        int frame = 0;
        for (; frame < 61 * 60; ++frame) {
            if (GameManagerPVP::IsGameOver) break;
            player.Feed();
            const bool counted = frame >= PuzzleMatch::kWarmUpFrames;
            const int pooledBefore = Pooled();
            const int pointsBefore = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
            if (counted) AllocationCounter::Start();
            const auto start = std::chrono::steady_clock::now();
            match.Frame();
            const auto end = std::chrono::steady_clock::now();
            const long made = counted ? AllocationCounter::Stop() : 0;
            const double us = std::chrono::duration<double, std::micro>(end - start).count();
            const int pointsAfter = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
            const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
            if (pointsAfter != pointsBefore && settings && settings->comboStrikeCount() > 0) {
                clearMicros.push_back(us);
                ++clears;
            }
            if (!counted) continue;
            micros.push_back(us);
            if (Pooled() != pooledBefore) { // a new piece or burst: not a steady frame
                growthAllocations += made;
                ++growthFrames;
                continue;
            }
            allocations += made;
            framesWithAllocations += made > 0 ? 1 : 0;
            ++framesCounted;
        }
        const double p99 = Percentile(micros, 99);
        state.counters["median_us"] = Percentile(micros, 50);
        state.counters["p99_us"] = p99;
        state.counters["budget_pct_p99"] = p99 / 16667.0 * 100.0;
        state.counters["clear_frames"] = static_cast<double>(clears);
        state.counters["clear_median_us"] = Percentile(clearMicros, 50);
        state.counters["clear_max_us"] = Percentile(clearMicros, 100);
        state.counters["allocs_per_frame"] = framesCounted ? static_cast<double>(allocations) / static_cast<double>(framesCounted) : 0;
        state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations);
        state.counters["frames_growing_pools"] = static_cast<double>(growthFrames);
        state.counters["allocs_growing_pools"] = static_cast<double>(growthAllocations);
        state.counters["frames_played"] = static_cast<double>(frame);
        state.counters["drags"] = player.drags();
        state.counters["score"] = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
        state.counters["objects_pooled"] = Pooled();
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_BlockPuzzleMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
