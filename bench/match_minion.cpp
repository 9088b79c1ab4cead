// A whole 60-second minion match at 60 frames per second on the virtual
// clock, with a scripted tapper: five taps a second on the crossing minion
// nearest its border (never on a plane), and the tornado once, early, so that
// its first use falls in the warm-up; the figures are MatchFrameMeter's.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/games/minion/MinionDefaultTuning.hpp"
#include "client/games/minion/MinionGame.hpp"
#include "client/games/minion/MinionGameManager.hpp"
#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/ScorePopupDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "bench/MatchFrameMeter.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

// The match harness of the tests, driven by hand.
class MinionMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 5 * 60;  // the pools grow to what play needs
    static constexpr int kTapEvery = 12;          // frames: five taps a second

    MinionMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterMinionGame();
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_minion"] = Json::parse(MinionDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_minion";
    }
    void TestBody() override {}

    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kMinionGameScene) &&
               RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static MinionGameManager* Game() { return engine::GameObject::FindObjectOfType<MinionGameManager>(); }
    void Frame() { Step(kFrame); }

    /// This frame's finger: down on the target every kTapEvery frames, up on the next.
    void Play(int frame) {
        if (frame == 3 * 60)
            if (auto* ability = engine::GameObject::FindObjectOfType<AbilityManager>()) ability->BtnAction_activeAbility();
        if (lifted_) {
            engine::Input::SetTouches({engine::Touch{.position = finger_, .deltaPosition = {}, .phase = engine::TouchPhase::Ended}});
            lifted_ = false;
            return;
        }
        if (frame % kTapEvery != 0) return;
        const std::optional<engine::Vector2> target = NearestItsBorder();
        const engine::Camera* cam = engine::Camera::main();
        if (!target || !cam) return;
        const engine::Vector3 screen = cam->WorldToScreenPoint({target->x, target->y, 0.0f});
        finger_ = {screen.x, screen.y};
        engine::Input::SetTouches({engine::Touch{.position = finger_, .deltaPosition = {}, .phase = engine::TouchPhase::Began}});
        lifted_ = true;
    }

private:
    /// The crossing minion with the least way left to the side it heads for.
    std::optional<engine::Vector2> NearestItsBorder() {
        const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get();
        if (!settings) return std::nullopt;
        const float edgeX = settings->xSpawnLimitHorizontal(), edgeY = MinionGameSingleton::kVerticalEntryY;
        float best = std::numeric_limits<float>::max();
        std::optional<engine::Vector2> target;
        for (const MinionNormalBehaviour* minion : engine::GameObject::FindObjectsOfType<MinionNormalBehaviour>()) {
            if (minion->onTouched()) continue;
            const engine::Vector3 at = minion->transform()->position();
            // Only those on the screen can be tapped.
            if (std::fabs(at.x) > edgeX - 0.6f || std::fabs(at.y) > 4.6f) continue;
            const engine::Vector2 v = minion->speed();
            const float left = std::fabs(v.x) >= std::fabs(v.y) ? edgeX - at.x * (v.x >= 0 ? 1.0f : -1.0f)
                                                                 : edgeY - at.y * (v.y >= 0 ? 1.0f : -1.0f);
            if (left < best) {
                best = left;
                target = engine::Vector2{at.x, at.y};
            }
        }
        return target;
    }

    engine::Vector2 finger_{};
    bool lifted_ = false;
};

/// The game's pooled objects and the score keeper's floating texts, which grow
/// on demand too (many kills at once).
int Pooled() {
    const int pooled = MinionGamePool::Instance ? MinionGamePool::Instance->objectsCreated() : 0;
    return pooled + static_cast<int>(engine::GameObject::FindObjectsOfType<ScorePopupDisplayer>(true).size());
}

void BM_MinionMatch(benchmark::State& state) {
    for (auto _ : state) {
        MinionMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the minion match did not start");
            return;
        }
        bench::MeasureMatchFrames(state, 61 * 60, MinionMatch::kWarmUpFrames, [&match](int frame) { match.Play(frame); },
                                  [&match] { match.Frame(); }, Pooled);
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_MinionMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
