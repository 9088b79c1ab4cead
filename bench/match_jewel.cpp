// A whole 60-second jewel-catch match at 60 frames per second on the virtual
// clock, with a scripted player who drags the tray under the lowest falling
// jewel and uses the power-up once: the cost of a frame of play (median and
// 99th percentile, against the 16.7 ms budget) and the heap allocations per
// steady frame (operator new, counted by the replaced one): after the warm-up,
// and leaving out the frames in which a pool ran dry and grew by an object,
// which are counted on their own.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/games/catch/CatchDefaultTuning.hpp"
#include "client/games/catch/CatchGame.hpp"
#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchManager.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/ui/EventSystem.hpp"
#include "app/CatchBot.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

using testing_support::AllocationCounter;

// The match harness of the tests, driven by hand.
class JewelMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 5 * 60;  // the pools grow to what play needs

    JewelMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterCatchGame();
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_catch"] = Json::parse(CatchDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_catch";
    }
    void TestBody() override {}

    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kCatchGameScene) &&
               RunUntil([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static CatchManager* Manager() { return engine::GameObject::FindObjectOfType<CatchManager>(); }
    void Frame() { Step(kFrame); }

    /// The player: the finger stays down and follows the lowest falling jewel.
    void Play(int frame) {
        ui::EventSystem* events = ui::EventSystem::current();
        const auto finger = CatchBot::Finger();
        if (!events || !finger) return;
        finger_ = *finger;
        if (fingerDown_) events->PointerMove(0, finger_);
        else events->PointerDown(0, finger_);
        fingerDown_ = true;
        if (frame == 20 * 60)
            if (auto* ability = engine::GameObject::FindObjectOfType<AbilityManager>()) ability->BtnAction_activeAbility();
    }

private:
    engine::Vector2 finger_{};
    bool fingerDown_ = false;
};

int Pooled() { return CatchGamePool::instance ? CatchGamePool::instance->objectsCreated() : 0; }

void BM_JewelCatchMatch(benchmark::State& state) {
    for (auto _ : state) {
        JewelMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the jewel-catch match did not start");
            return;
        }
        std::vector<double> micros;
        micros.reserve(61 * 60);
        long allocations = 0, framesCounted = 0, framesWithAllocations = 0;
        long growthAllocations = 0, growthFrames = 0;
        int frame = 0;
        for (; frame < 61 * 60; ++frame) {
            if (GameManagerPVP::IsGameOver) break;
            match.Play(frame);
            const bool counted = frame >= JewelMatch::kWarmUpFrames;
            const int pooledBefore = Pooled();
            if (counted) AllocationCounter::Start();
            const auto start = std::chrono::steady_clock::now();
            match.Frame();
            const auto end = std::chrono::steady_clock::now();
            if (!counted) continue;
            const long made = AllocationCounter::Stop();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            if (Pooled() != pooledBefore) { // a new jewel or cloud: not a steady frame
                growthAllocations += made;
                ++growthFrames;
                continue;
            }
            allocations += made;
            framesWithAllocations += made > 0 ? 1 : 0;
            ++framesCounted;
        }
        std::sort(micros.begin(), micros.end());
        const double median = micros.empty() ? 0 : micros[micros.size() / 2];
        const double p99 = micros.empty() ? 0 : micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["budget_pct_p99"] = p99 / 16667.0 * 100.0;
        state.counters["allocs_per_frame"] = framesCounted ? static_cast<double>(allocations) / static_cast<double>(framesCounted) : 0;
        state.counters["frames_allocating"] = static_cast<double>(framesWithAllocations);
        state.counters["frames_growing_pools"] = static_cast<double>(growthFrames);
        state.counters["allocs_growing_pools"] = static_cast<double>(growthAllocations);
        state.counters["frames_played"] = static_cast<double>(frame);
        state.counters["score"] = GameScoreManagerPVP::Instance ? GameScoreManagerPVP::Instance->CurrentScore.Get() : 0;
        state.counters["objects_pooled"] = Pooled();
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_JewelCatchMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
