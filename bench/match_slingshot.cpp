// A whole 60-second slingshot match at 60 frames per second on the virtual
// clock, with a scripted player who pulls fully upward whenever the character
// stands, measured by bench/MatchFrameMeter.hpp.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/MatchFrameMeter.hpp"
#include "client/games/slingshot/SlingshootCharacter.hpp"
#include "client/games/slingshot/SlingshootDefaultTuning.hpp"
#include "client/games/slingshot/SlingshootManager.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/games/slingshot/SlingshotGame.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

// Runs the tests' match harness without the test runner: TestBody stays empty, and the benchmark
// calls Enter once, then hands Play and Frame to the meter. Play only sets the touches; Frame is
// what moves the match on by one step.
class SlingshotMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 10 * 60;  // the pools grow to what play needs

    SlingshotMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterSlingshotGame();
        // A fixed seed gives the same sequence of random draws on each run, so the figures of two
        // runs can be compared.
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_slingshot"] = Json::parse(SlingshootDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_slingshot";
    }
    void TestBody() override {}

    bool Enter() {
        // The manager may not exist yet in the first steps, so its pointer is tested before its
        // state. False means that the scene was not entered or play did not begin within the
        // limit.
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kSlingshotGameScene) &&
               RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static SlingshootManager* Game() { return engine::GameObject::FindObjectOfType<SlingshootManager>(); }
    void Frame() { Step(kFrame); }

    /// The player: a full upward pull (down, past the threshold, 0.2 further, released), one phase a frame.
    void Play() {
        SlingshootCharacter* character = character_.Get();
        // The handle keeps the character between frames; the search through the scene runs again
        // only while the handle yields null.
        if (!character) character_ = character = engine::GameObject::FindObjectOfType<SlingshootCharacter>();
        if (!character) return;
        // Standing matters only for starting a pull. Once the finger is down, the remaining phases
        // run regardless, so the touch always gets its Ended.
        if (phase_ == 0 && !character->isStanding()) return;
        // Viewport heights, one per phase: 0.30 to 0.26 is the first 0.04, 0.26 to 0.06 the
        // further 0.20, and the release stays at 0.06.
        static constexpr float kPull[] = {0.30f, 0.26f, 0.06f, 0.06f};
        static constexpr engine::TouchPhase kPhase[] = {engine::TouchPhase::Began, engine::TouchPhase::Moved,
                                                        engine::TouchPhase::Moved, engine::TouchPhase::Ended};
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 screen = cam->WorldToScreenPoint(cam->ViewportToWorldPoint({0.5f, kPull[phase_], 0.0f}));
        touch_[0].fingerId = 0;
        touch_[0].position = {screen.x, screen.y};
        touch_[0].phase = kPhase[phase_];
        engine::Input::SetTouches(touch_);
        // Wraps from 3 to 0 after the release, so launches_ counts finished pulls, not pulls in
        // progress.
        phase_ = (phase_ + 1) % 4;
        if (phase_ == 0) ++launches_;
    }
    long launches() const { return launches_; }

private:
    engine::Handle<SlingshootCharacter> character_;
    std::vector<engine::Touch> touch_ = std::vector<engine::Touch>(1);
    int phase_ = 0;
    long launches_ = 0;
};

int Pooled() { return SlinsgshootPool::Instance ? SlinsgshootPool::Instance->objectsCreated() : 0; }

void BM_SlingshotMatch(benchmark::State& state) {
    for (auto _ : state) {
        SlingshotMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the slingshot match did not start");
            return;
        }
        // 3,660 frames, one second more than the match lasts. The frame number is ignored because
        // Play keeps its own phase.
        bench::MeasureMatchFrames(state, 61 * 60, SlingshotMatch::kWarmUpFrames, [&match](int) { match.Play(); },
                                  [&match] { match.Frame(); }, Pooled);
        // Both counters are read before the match goes out of scope at the end of the iteration.
        state.counters["launches"] = static_cast<double>(match.launches());
        state.counters["topPlatformY"] = SlinsgshootPool::Instance ? SlinsgshootPool::Instance->crrPlatformY() : 0.0;
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

BENCHMARK(BM_SlingshotMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
