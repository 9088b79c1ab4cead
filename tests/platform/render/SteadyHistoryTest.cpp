// Animators, clip players and particle systems keep what they did for tests;
// once warmed up, keeping it makes no heap allocation, however long the names
// and however many records wrap around the kept window.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "tests/support/allocations/AllocationCounter.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using engine::GameObject;
using render::AnimationClip;
using render::AnimatorConditionMode;
using render::AnimatorController;
using render::AnimatorControllerParameterType;
using testing_support::AllocationCounter;

// Every name is past the length a string keeps without the heap.
constexpr const char* kLoopState = "catchAnim_shakeCameraLoop";
constexpr const char* kLoopEvent = "onDisapearThunderAtTheTop";
constexpr const char* kClip = "comboJackpotAnimInLongName";
constexpr const char* kClipEvent = "EventScorePopupFinishedNow";

class Receiver : public engine::Component {
public:
    int calls = 0;
    Receiver() {
        DefineInvokable(kLoopEvent, [this] { ++calls; });
        DefineInvokable(kClipEvent, [this] { ++calls; });
    }
};

// A state that loops every frame and fires an event at each pass.
std::shared_ptr<const AnimatorController> LoopController() {
    return std::make_shared<const AnimatorController>(AnimatorController{
        .name = "loop",
        .states = {{.name = kLoopState,
                    .clip = {.name = "shake", .length = 0.1f, .loop = true, .events = {{0.05f, kLoopEvent}}}}},
    });
}

class SteadyHistoryTest : public testing_support::EngineTest {};

TEST_F(SteadyHistoryTest, RecordingLongNamesAndWrappingTheHistoryDoesNotAllocate) {
    GameObject* go = GameObject::Create("busy");
    auto* receiver = go->AddComponent<Receiver>();
    auto* animator = go->AddComponent<render::Animator>();
    animator->SetController(LoopController());
    auto* animation = go->AddComponent<render::Animation>();
    animation->AddClip(AnimationClip{.name = kClip, .length = 0.05f, .events = {{0.0f, kClipEvent}}});
    auto* particles = go->AddComponent<render::ParticleSystem>();
    particles->startLifetime = render::MinMaxCurve(0.05f); // each frame's particle is gone by the next
    particles->rateOverTime = 0.0f;

    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            animation->Play(kClip); // a play, an event and an end (or a stop) per frame
            animator->Play(kLoopState);
            particles->Play();
            particles->Emit(1);
            Step(0.1);
        }
    };
    frames(10); // warm-up: the names are known and the histories have their room
    const int callsBefore = receiver->calls;

    AllocationCounter::Start();
    frames(3000); // far past any kept window
    EXPECT_EQ(AllocationCounter::Stop(), 0);

    EXPECT_GE(receiver->calls - callsBefore, 3000) << "the events did fire";
    const std::vector<std::string> states = animator->PlayedStates();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), kLoopState);
    const std::vector<std::string> events = animator->FiredEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), kLoopEvent);
    ASSERT_FALSE(animation->PlayedClips().empty());
    EXPECT_EQ(animation->PlayedClips().back(), kClip);
    ASSERT_FALSE(animation->FiredEvents().empty());
    EXPECT_EQ(animation->FiredEvents().back(), kClipEvent);
    EXPECT_GT(particles->playCount(), 0);
}

} // namespace
