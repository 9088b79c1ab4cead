// A whole 60-second box-jump match at 60 frames per second on the virtual
// clock, with a scripted player who jumps when the sliding box is a set
// distance from the middle and taps every other hazard and bubble, measured
// by bench/MatchFrameMeter.hpp.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/MatchFrameMeter.hpp"
#include "client/games/boxjump/BoxJumpCharacter.hpp"
#include "client/games/boxjump/BoxJumpDefaultTuning.hpp"
#include "client/games/boxjump/BoxJumpGame.hpp"
#include "client/games/boxjump/BoxJumpIceCream.hpp"
#include "client/games/boxjump/BoxJumpManager.hpp"
#include "client/games/boxjump/BoxJumpMovement.hpp"
#include "client/games/boxjump/BoxJumpObstacle.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/games/boxjump/BoxJumpStarBubble.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace {

// Plays one box-jump match with a scripted player and hands its frames to the shared meter. The
// constructor sets up the tuning and the random seed, Enter brings the game to its playing state,
// and then Play feeds at most one touch to the engine's input, which Frame steps over. Enter has
// to succeed before Play runs, since Play uses the pool manager without a null test.
class BoxJumpMatch : public testing_support::MatchTest {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kWarmUpFrames = 10 * 60;  // the pools grow to what play needs
    static constexpr float kJumpAt = 1.6f;          // |x| of the sliding box when the player jumps

    // The fixed seed gives each run the same random sequence. The tuning is stored under the same
    // key that the event's gameID names, and both are set before Enter loads the scene.
    BoxJumpMatch() {
        engine::Log::SetLevel(engine::LogLevel::Warning);
        RegisterBoxJumpGame();
        engine::Random::InitState(2026);
        DataCenter::gameDatabase["game_box"] = Json::parse(BoxJumpDefaultTuningText());
        TemporaryData::eventPropertyOnScore.eventStructure.gameID = "game_box";
    }
    // GoogleTest leaves TestBody pure virtual; the empty override lets the benchmark build the
    // fixture as a plain object.
    void TestBody() override {}

    // The wait starts only if EnterMatch succeeded. Its condition tests Game() for null first, so
    // a manager that does not exist yet counts as not ready.
    bool Enter() {
        return EnterMatch(MODE_EVENT::practice, "DUEL", true, kBoxJumpGameScene) &&
               RunUntil([] { return Game() && Game()->gameState == GAME_STATE::ON_GAME; }, 1000);
    }
    static BoxJumpManager* Game() { return engine::GameObject::FindObjectOfType<BoxJumpManager>(); }
    void Frame() { Step(kFrame); }

    /// The player: one tap a frame at most.
    void Play() {
        BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
        BoxJumpCharacter* character = character_.Get();
        if (!character) character_ = character = engine::GameObject::FindObjectOfType<BoxJumpCharacter>();
        if (!settings || !character) return;
        engine::Transform* sliding = settings->boxMoveParent.Get();
        for (int i = 0; i < sliding->childCount(); ++i) {
            const engine::Vector3 at = sliding->GetChild(i)->position();
            // Only the distance from the middle counts, not the side: a box at x = -1.5 triggers
            // the jump, one at 1.6 does not yet. Jumps come before flyers, and the return keeps
            // the frame to one tap.
            if (std::fabs(at.x) < kJumpAt && character->isAllowJump()) {
                // The point is offset from the camera's height, so it stays in view when the
                // camera moves up.
                Tap({1.0f, settings->cameraTransform->position().y + 1.0f, 0.0f});
                return;
            }
        }
        // The pool manager's own children are searched only when no obstacle was tapped.
        if (TapFlyer(BoxJumpPoolManager::Instance->obstacleParent.Get())) return;
        TapFlyer(BoxJumpPoolManager::Instance->transform());
    }

private:
    bool TapFlyer(engine::Transform* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            if (!go->activeSelf() || !go->GetComponent<IDisableOnTouch>()) continue;
            // The count runs on across both parents and across calls: at 1 the flyer is tapped, at
            // 2 the search moves on to the next child. Inactive objects are skipped earlier and do
            // not advance it.
            if (++flyersSeen_ % 2 == 0) continue;  // every other one is left alone
            Tap(go->transform()->position());
            return true;
        }
        return false;
    }
    void Tap(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        // Starting from a default Touch keeps state of the previous tap out of this one.
        touch_[0] = engine::Touch{};
        touch_[0].position = {screen.x, screen.y};
        engine::Input::SetTouches(touch_);
    }
    engine::Handle<BoxJumpCharacter> character_;
    std::vector<engine::Touch> touch_ = std::vector<engine::Touch>(1);
    long flyersSeen_ = 0;
};

int Pooled() { return BoxJumpPoolManager::Instance ? BoxJumpPoolManager::Instance->objectsCreated() : 0; }

void BM_BoxJumpMatch(benchmark::State& state) {
    for (auto _ : state) {
        BoxJumpMatch match;
        if (!match.Enter()) {
            state.SkipWithError("the box-jump match did not start");
            return;
        }
        // 61 * 60 is 3,660 frames, one second more than the match lasts, and the first 600 are the
        // warm-up.
        bench::MeasureMatchFrames(state, 61 * 60, BoxJumpMatch::kWarmUpFrames, [&match](int) { match.Play(); },
                                  [&match] { match.Frame(); }, Pooled);
        // Read inside the loop, while the match is still alive.
        state.counters["stack"] = BoxJumpSingleton::Instance ? BoxJumpSingleton::Instance->stackCount : 0;
    }
    state.SetLabel("budget 16.7 ms per frame at 60 fps");
}

} // namespace

// One iteration is a whole match, so the count is fixed instead of left to the library.
BENCHMARK(BM_BoxJumpMatch)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
