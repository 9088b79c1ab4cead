// A whole 60-second chicken match at 60 frames per second on the virtual
// clock, with a scripted tapper: four taps a second on the lowest enemy
// chicken, a tap on a boss whenever one is on screen, and now and then one
// on an ally (which calls the giant chicken). The figures are MatchFrameMeter's.
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/MatchFrameMeter.hpp"

#include "client/games/chicken/ChickenAllyBehaviour.hpp"
#include "client/games/chicken/ChickenBossBehaviour.hpp"
#include "client/games/chicken/ChickenDefaultTuning.hpp"
#include "client/games/chicken/ChickenEnemyBehaviour.hpp"
#include "client/games/chicken/ChickenGame.hpp"
#include "client/games/chicken/ChickenGameManager.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

// The match harness of the tests, driven by hand.
class ChickenMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 5 * 60;  // the pools grow to what play needs
    static constexpr float kTopOfField = 3.0f;     // world y

    ChickenMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterChickenGame();
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_chicken"] = Json::parse(ChickenDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_chicken";
        touches_.reserve(1);
    }
    void TestBody() override {}

    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kChickenGameScene) &&
               RunUntil([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static ChickenGameManager* Manager() { return engine::GameObject::FindObjectOfType<ChickenGameManager>(); }
    void Frame() { Step(kFrame); }

    /// The tapper: a finger that goes down on a target and comes up the next frame.
    void Play(int frame) {
        touches_.clear();
        if (down_) {
            touches_.push_back(Finger(last_, engine::TouchPhase::Ended));
            down_ = false;
        } else if (frame % 15 == 0) {
            if (const auto target = Target(frame)) {
                last_ = *target;
                touches_.push_back(Finger(last_, engine::TouchPhase::Began));
                down_ = true;
            }
        }
        engine::Input::SetTouches(touches_);
    }

private:
    static engine::Touch Finger(engine::Vector2 screen, engine::TouchPhase phase) {
        engine::Touch touch;
        touch.position = screen;
        touch.phase = phase;
        return touch;
    }
    /// The screen point to tap this time, if any.
    static std::optional<engine::Vector2> Target(int frame) {
        ChickenGamePool* pool = ChickenGamePool::Instance.Get();
        engine::Camera* cam = engine::Camera::main();
        if (!pool || !cam) return std::nullopt;
        const engine::Transform* best = nullptr;
        const engine::Transform* ally = nullptr;
        engine::Transform* root = pool->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* child = root->GetChild(i);
            // Below the interface at the top (the pause button is there).
            if (!child->gameObject()->activeSelf() || child->position().y > kTopOfField) continue;
            engine::GameObject* go = child->gameObject();
            if (go->GetComponent<ChickenBossBehaviour>()) return Screen(*cam, child);
            if (go->GetComponent<ChickenAllyBehaviour>()) ally = child;
            else if (go->GetComponent<ChickenEnemyBehaviour>() && (!best || child->position().y < best->position().y)) best = child;
        }
        if (ally && frame % 300 == 0) return Screen(*cam, ally);
        if (best) return Screen(*cam, best);
        return std::nullopt;
    }
    static engine::Vector2 Screen(const engine::Camera& cam, const engine::Transform* t) {
        const engine::Vector3 p = cam.WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }

    std::vector<engine::Touch> touches_;
    engine::Vector2 last_{};
    bool down_ = false;
};

int Pooled() { return ChickenGamePool::Instance ? ChickenGamePool::Instance->objectsCreated() : 0; }

void BM_ChickenMatch(benchmark::State& state) {
    for (auto _ : state) {
        ChickenMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the chicken match did not start");
            return;
        }
        bench::MeasureMatchFrames(state, 61 * 60, ChickenMatch::kWarmUpFrames, [&match](int frame) { match.Play(frame); },
                                  [&match] { match.Frame(); }, Pooled);
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_ChickenMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
