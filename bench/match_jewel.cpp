// A whole 60-second jewel-catch match at 60 frames per second on the virtual
// clock, with a scripted player who drags the tray under the lowest falling
// jewel and uses the power-up once; the figures are MatchFrameMeter's.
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
#include "bench/MatchFrameMeter.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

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
        bench::MeasureMatchFrames(state, 61 * 60, JewelMatch::kWarmUpFrames, [&match](int frame) { match.Play(frame); },
                                  [&match] { match.Frame(); }, Pooled);
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_JewelCatchMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
