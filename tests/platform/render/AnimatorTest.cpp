/*
 * Drives a state machine of clips through simulated frames and checks its current state, its
 * clock, the events it fires and the messages it logs. Controllers are constant descriptions built
 * in place; parameters are set on the animator, and a step then advances the clock, fires the
 * events passed and takes a transition whose conditions hold. Receivers on the same object record
 * the events and can act back on the animator or its object from inside the call. A state entered
 * by a transition starts at 0 in that frame, so many frame counts here include one extra frame for
 * it.
 */
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animator.hpp"
#include "tests/support/EngineTest.hpp"
#include "tests/support/LogCapture.hpp"

using engine::GameObject;
using render::AnimationClip;
using render::Animator;
using render::AnimatorConditionMode;
using render::AnimatorController;
using render::AnimatorControllerParameterType;

namespace {

// Records each named method it is called by, with the frame and game time.
class Receiver : public engine::Component {
public:
    struct Call {
        std::string name;
        int frame;
        float time;
    };
    std::vector<Call> calls;
    // Runs after the call is recorded, so a callback that switches the object off or starts
    // another state still leaves its entry in calls.
    std::function<void(const std::string&)> onCall;

    explicit Receiver(std::vector<std::string> names) {
        // The lambda copies n, because both the loop reference and the names parameter are gone by
        // the time an event arrives.
        for (const std::string& n : names)
            DefineInvokable(n, [this, n] {
                calls.push_back({n, engine::Time::frameCount(), engine::Time::time()});
                if (onCall) onCall(n);
            });
    }
    // Drops frame and time, so that tests can compare the plain order of calls.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.name);
        return out;
    }
};

// The score pop-up's shape: idle until "success", then a rise that ends by
// switching the object off.
std::shared_ptr<const AnimatorController> PopupController() {
    // The first state listed is the one the animator begins in. Both transitions leave out from,
    // which lets them start in any state. The events of Rise are listed with 0.8 before 0.4 on
    // purpose of the check: they are expected in order of time, not of listing.
    return std::make_shared<const AnimatorController>(AnimatorController{
        .name = "popup",
        .parameters = {{.name = "success", .type = AnimatorControllerParameterType::Trigger},
                       {.name = "fail", .type = AnimatorControllerParameterType::Trigger}},
        .states = {{.name = "Idle", .clip = {.name = "idle", .length = 1.0f, .loop = true}},
                   {.name = "Rise",
                    .clip = {.name = "rise", .length = 0.8f, .events = {{0.8f, "DeactiveThis"}, {0.4f, "Halfway"}}}},
                   {.name = "Sink", .clip = {.name = "sink", .length = 0.5f, .events = {{0.5f, "DeactiveThis"}}}}},
        .transitions = {{.to = "Rise", .conditions = {{AnimatorConditionMode::If, "success"}}},
                        {.to = "Sink", .conditions = {{AnimatorConditionMode::If, "fail"}}}},
    });
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    struct Popup {
        GameObject* go;
        Animator* animator;
        Receiver* receiver;
    };
    // Pass false to get the object switched off, so that a test can activate it later from inside
    // a frame.
    Popup MakePopup(bool active = true) {
        auto* go = GameObject::Create("popup", nullptr, active);
        auto* receiver = go->AddComponent<Receiver>(std::vector<std::string>{"DeactiveThis", "Halfway"});
        // Captures the pointer by value, since go is a local that ends with this method while the
        // callback lives on in the receiver.
        receiver->onCall = [go](const std::string& n) {
            if (n == "DeactiveThis") go->SetActive(false);
        };
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(PopupController());
        return {go, animator, receiver};
    }
};

TEST_F(AnimatorTest, TriggerStartsTheStateAndEventsFireInTheFrameThatReachesTheirTime) {
    Popup p = MakePopup();
    // Setting the controller enters the default state at once; no step has run yet.
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    Frames(3, 0.1);

    // Set by hash here and read by name below, so both forms must address the same parameter.
    p.animator->SetTrigger(Animator::StringToHash("success"));
    EXPECT_TRUE(p.animator->GetBool("success")) << "a trigger reads as set until consumed";
    Step(0.1); // frame 4: the transition is taken; the state starts at this frame's time
    EXPECT_EQ(p.animator->currentStateName(), "Rise");
    EXPECT_FALSE(p.animator->GetBool("success")) << "the transition consumed the trigger";
    EXPECT_FLOAT_EQ(p.animator->stateTime(), 0.0f);

    Frames(3, 0.1); // 0.3 s into the rise
    EXPECT_TRUE(p.receiver->calls.empty());
    Step(0.1); // 0.4 s
    ASSERT_EQ(p.receiver->Names(), std::vector<std::string>{"Halfway"});
    // Three frames in Idle, one for the transition and four to reach 0.4 s make 8.
    EXPECT_EQ(p.receiver->calls[0].frame, 8);
    Frames(3, 0.1); // 0.7 s
    EXPECT_TRUE(p.go->activeSelf());
    Step(0.1); // 0.8 s: the end event switches the pop-up off
    // Halfway comes first although it is listed second. DeactiveThis sits exactly at the clip's
    // length of 0.8 s and must still fire.
    EXPECT_EQ(p.receiver->Names(), (std::vector<std::string>{"Halfway", "DeactiveThis"}));
    EXPECT_FALSE(p.go->activeSelf());
    EXPECT_EQ(p.animator->PlayedStates(), (std::vector<std::string>{"Idle", "Rise"}));

    // Taken from the pool again: it starts over at Idle and waits for its trigger.
    p.go->SetActive(true);
    // Activation alone resets the state; no step is needed before it can be read.
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    p.animator->SetTrigger("fail");
    // One frame takes the transition and five play the 0.5 s of Sink, up to its end event.
    Frames(6, 0.1);
    EXPECT_EQ(p.receiver->Names().back(), "DeactiveThis");
    EXPECT_EQ(p.animator->PlayedStates(), (std::vector<std::string>{"Idle", "Rise", "Idle", "Sink"}));
}

TEST_F(AnimatorTest, GameTimeStallsAtTimeScaleZeroWhileUnscaledAnimatorsRunOn) {
    Popup scaled = MakePopup();
    Popup unscaled = MakePopup();
    unscaled.animator->updateMode = render::AnimatorUpdateMode::UnscaledTime;
    scaled.animator->SetTrigger("success");
    unscaled.animator->SetTrigger("success");
    // Run at normal time scale, so both animators take the transition and stand at 0 s in Rise
    // before the scale drops.
    Step(0.1);
    engine().SetTimeScale(0.0f);
    // 1.0 s of unscaled time covers the events at 0.4 and 0.8 s; the scaled animator gains nothing
    // from the same frames.
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(scaled.animator->stateTime(), 0.0f);
    EXPECT_TRUE(scaled.receiver->calls.empty());
    EXPECT_EQ(unscaled.receiver->Names(), (std::vector<std::string>{"Halfway", "DeactiveThis"}));

    engine().SetTimeScale(0.5f);
    // At half scale a frame of 0.1 s adds 0.05 s, so seven of them stop one frame short of the
    // event at 0.4 s.
    Frames(7, 0.1); // 0.35 s of game time
    EXPECT_TRUE(scaled.receiver->calls.empty());
    Step(0.1); // 0.4 s
    EXPECT_EQ(scaled.receiver->Names(), std::vector<std::string>{"Halfway"});
}

TEST_F(AnimatorTest, AnInactiveObjectFiresNothingAndStartsAfreshWhenShownAgain) {
    Popup p = MakePopup();
    p.animator->SetTrigger("success");
    Frames(3, 0.1); // 0.2 s into the rise
    p.go->SetActive(false);
    // 2.0 s would be enough to pass both events of Rise if the clock still ran.
    Frames(20, 0.1);
    EXPECT_TRUE(p.receiver->calls.empty());
    EXPECT_EQ(p.animator->currentStateName(), "Rise") << "an inactive animator stands still";

    p.go->SetActive(true);
    // With keepAnimatorStateOnDisable left at its default, activation goes back to the default
    // state and drops the 0.2 s already played.
    EXPECT_EQ(p.animator->currentStateName(), "Idle");
    EXPECT_FALSE(p.animator->GetBool("success"));
    Frames(20, 0.1);
    EXPECT_TRUE(p.receiver->calls.empty()) << "no trigger this time";

    // A disabled animator stands still as well; keeping its state resumes it.
    p.animator->keepAnimatorStateOnDisable = true;
    p.animator->SetTrigger("success");
    Frames(3, 0.1); // 0.2 s into the rise
    // Disables the component while the object stays active, which is a different path from the
    // SetActive call above.
    p.animator->SetEnabled(false);
    Frames(10, 0.1);
    p.animator->SetEnabled(true);
    // Still Rise because the keep flag was set; this is the counterpart of the return to Idle
    // earlier in the test.
    EXPECT_EQ(p.animator->currentStateName(), "Rise");
    Step(0.1); // the time while disabled did not count: 0.3 s
    EXPECT_TRUE(p.receiver->calls.empty());
    Step(0.1); // 0.4 s
    EXPECT_EQ(p.receiver->Names(), std::vector<std::string>{"Halfway"});
}

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "onGround", .type = AnimatorControllerParameterType::Bool, .defaultBool = true},
                       {.name = "speedMulti", .type = AnimatorControllerParameterType::Float, .defaultFloat = 1.0f},
                       {.name = "stateCode", .type = AnimatorControllerParameterType::Int},
                       {.name = "jump", .type = AnimatorControllerParameterType::Trigger}},
        .states = {{.name = "Idle", .clip = {.name = "idle", .loop = true}},
                   {.name = "Jump", .clip = {.name = "jump", .length = 0.5f}},
                   {.name = "Fall", .clip = {.name = "fall", .loop = true}},
                   {.name = "Fast", .clip = {.name = "fast", .loop = true}},
                   {.name = "Stun", .clip = {.name = "stun", .loop = true}}},
        .transitions = {{.from = "Idle", .to = "Jump", .conditions = {{AnimatorConditionMode::If, "jump"}}},
                        {.from = "Jump", .to = "Fall", .conditions = {{AnimatorConditionMode::IfNot, "onGround"}}, .exitTime = 1.0f},
                        {.from = "Fall", .to = "Idle", .conditions = {{AnimatorConditionMode::If, "onGround"}}},
                        {.from = "Idle", .to = "Fast", .conditions = {{AnimatorConditionMode::Greater, "speedMulti", 1.5f}}},
                        {.from = "Fast", .to = "Idle", .conditions = {{AnimatorConditionMode::Less, "speedMulti", 1.5f}}},
                        {.to = "Stun", .conditions = {{AnimatorConditionMode::Equals, "stateCode", 3}}},
                        {.from = "Stun", .to = "Idle", .conditions = {{AnimatorConditionMode::NotEqual, "stateCode", 3}}}},
    });
    // One step of a continuous run: the action, how long to run after it, and the state expected
    // at the end.
    struct Case {
        const char* label;
        std::function<void(Animator&)> act;
        double seconds; // frames of 0.1 s run after the action
        const char* expected;
    };
    // The cases share one animator, so order matters and parameters carry over. Jump's exit time
    // of 1.0 means one full length, 0.5 s: 0.2 s falls short, and 0.3 s more reaches it. At
    // exactly 1.5 the Greater condition fails, at 1.6 it holds. That 1.6 is still set in the last
    // case, so Idle, entered one frame earlier, moves on to Fast.
    const std::vector<Case> cases = {
        {"default state", [](Animator&) {}, 0.1, "Idle"},
        {"trigger", [](Animator& a) { a.SetTrigger("jump"); }, 0.1, "Jump"},
        {"exit time not reached", [](Animator& a) { a.SetBool("onGround", false); }, 0.2, "Jump"},
        {"exit time reached with the condition", [](Animator&) {}, 0.3, "Fall"},
        {"bool back", [](Animator& a) { a.SetBool("onGround", true); }, 0.1, "Idle"},
        {"float at the threshold", [](Animator& a) { a.SetFloat("speedMulti", 1.5f); }, 0.1, "Idle"},
        {"float above", [](Animator& a) { a.SetFloat("speedMulti", 1.6f); }, 0.1, "Fast"},
        {"int from any state", [](Animator& a) { a.SetInteger("stateCode", 3); }, 0.3, "Stun"},
        {"any state does not re-enter itself", [](Animator&) {}, 0.3, "Stun"},
        {"int not equal", [](Animator& a) { a.SetInteger("stateCode", 1); }, 0.1, "Idle"},
        {"one transition per frame", [](Animator&) {}, 0.1, "Fast"},
    };
    auto* a = GameObject::Create("hero")->AddComponent<Animator>();
    a->SetController(controller);
    for (const Case& c : cases) {
        c.act(*a);
        // Adding 0.5 rounds to the nearest frame count. 0.3 / 0.1 comes out slightly below 3 in
        // floating point, and plain truncation would run 2 frames.
        Frames(static_cast<int>(c.seconds / 0.1 + 0.5), 0.1);
        EXPECT_EQ(a->currentStateName(), c.expected) << c.label;
    }
    // Stun appears once although stateCode stayed at 3 for six frames, so the transition from any
    // state did not enter it again.
    EXPECT_EQ(a->PlayedStates(), (std::vector<std::string>{"Idle", "Jump", "Fall", "Idle", "Fast", "Stun", "Idle", "Fast"}));

    testing_support::LogCapture log;
    a->SetInteger("speedMulti", 0); // a float: refused
    a->SetBool("jump", true);       // a trigger is set with SetTrigger
    // The refused call left the value set in the "float above" case.
    EXPECT_FLOAT_EQ(a->GetFloat("speedMulti"), 1.6f);
    EXPECT_FALSE(a->GetBool("jump"));
    EXPECT_TRUE(log.Contains("'speedMulti' is of type float, not int"));
    EXPECT_TRUE(log.Contains("SetBool on the trigger 'jump'"));
}

TEST_F(AnimatorTest, AnUnconsumedTriggerWaitsUntilResetOrUsed) {
    // The cloud: appear, wait, strike on "nextTrigger", vanish at the end.
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "nextTrigger"}},
        .states = {{.name = "Appear", .clip = {.name = "appear", .length = 0.5f, .events = {{0.5f, "change2Prepare"}}}},
                   {.name = "Wait", .clip = {.name = "wait", .loop = true}},
                   {.name = "Strike", .clip = {.name = "strike", .length = 0.6f, .events = {{0.6f, "onDisapearThunder"}}}}},
        .transitions = {{.from = "Appear", .to = "Wait", .exitTime = 1.0f},
                        {.from = "Wait", .to = "Strike", .conditions = {{AnimatorConditionMode::If, "nextTrigger"}}}},
    });
    auto* go = GameObject::Create("cloud");
    auto* receiver = go->AddComponent<Receiver>(std::vector<std::string>{"change2Prepare", "onDisapearThunder"});
    auto* a = go->AddComponent<Animator>();
    a->SetController(controller);

    // The parameter is declared without a type, so this relies on Trigger being the default.
    a->SetTrigger("nextTrigger"); // set during the appearance: no transition uses it there
    // Five frames reach 0.5 s, where the end event fires and the exit time moves the animator to
    // Wait in the same frame. The waiting trigger is not used yet, as a frame takes one
    // transition.
    Frames(5, 0.1);
    EXPECT_EQ(receiver->Names(), std::vector<std::string>{"change2Prepare"});
    EXPECT_EQ(a->currentStateName(), "Wait");
    Step(0.1);
    EXPECT_EQ(a->currentStateName(), "Strike") << "the trigger waited";

    // Play enters the state directly, without a transition, and leaves Strike at 0 s, long before
    // its event at 0.6 s.
    a->Play("Appear");
    a->SetTrigger("nextTrigger");
    // Undoes the trigger before a step can see it. Left set, it would carry the animator from Wait
    // into Strike within the next ten frames.
    a->ResetTrigger("nextTrigger");
    Frames(10, 0.1);
    EXPECT_EQ(a->currentStateName(), "Wait");
    EXPECT_EQ(receiver->Names(), (std::vector<std::string>{"change2Prepare", "change2Prepare"}))
        << "the strike was cut short by Play, so its end event never came";
}

TEST_F(AnimatorTest, EventsReachEveryReceiverLoopsRepeatAndUnknownNamesAreLoggedOnce) {
    testing_support::LogCapture log;
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "Spin",
                    .clip = {.name = "spin", .length = 0.4f, .loop = true, .events = {{0.1f, "Tick"}, {0.1f, "Nobody"}}}}},
    });
    auto* go = GameObject::Create("spinner");
    auto* first = go->AddComponent<Receiver>(std::vector<std::string>{"Tick"});
    // A second component of the same type on the same object, to show that an event does not stop
    // at the first receiver it finds.
    auto* second = go->AddComponent<Receiver>(std::vector<std::string>{"Tick"});
    auto* a = go->AddComponent<Animator>();
    int ends = 0;
    a->onClipEnd = [&](const std::string&) { ++ends; };
    a->SetController(controller);

    // The controller was set outside a frame, so this whole step counts and lands on the events at
    // 0.1 s.
    Step(0.1);
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
    // Raises the limit on a frame's length to 2 s, so that the following step of 1.0 s is not cut
    // short.
    engine().SetMaximumDeltaMicros(2000000);
    Step(1.0); // 1.1 s: passes at 0.5 and 0.9 in one step
    // The clip of 0.4 s repeats its event at 0.1, 0.5 and 0.9 s: one call from the first step and
    // two from the second.
    EXPECT_EQ(first->calls.size(), 3u);
    // Nobody came up in the same three passes but is logged for the first one alone.
    EXPECT_EQ(log.Count("'Nobody' has no receiver"), 1);
    EXPECT_EQ(ends, 0) << "a looping clip has no end";
    // The time is not wrapped at the loop: 1.1 / 0.4 gives 2.75, two full rounds and three
    // quarters.
    EXPECT_NEAR(a->normalizedTime(), 1.1f / 0.4f, 1e-5);
}

TEST_F(AnimatorTest, PlayAtATimeSkipsEarlierEventsAndAReceiverThatRestartsStopsTheRest) {
    testing_support::LogCapture log;
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "Idle", .clip = {.name = "idle", .loop = true}},
                   {.name = "Shot",
                    .clip = {.name = "shot", .length = 1.0f, .events = {{0.2f, "LockTarget"}, {0.6f, "ThrowBomerang"}, {0.6f, "ResetEnemyState"}}}}},
    });
    auto* go = GameObject::Create("boss");
    auto* receiver = go->AddComponent<Receiver>(std::vector<std::string>{"LockTarget", "ThrowBomerang", "ResetEnemyState"});
    auto* a = go->AddComponent<Animator>();
    std::vector<std::string> ended;
    a->onClipEnd = [&](const std::string& s) { ended.push_back(s); };
    a->SetController(controller);

    // The start is a fraction of the clip's length; with a length of 1.0 s it equals 0.3 s. The
    // event at 0.2 s lies behind it and must not be made up for.
    a->Play("Shot", 0.3f); // after the lock-on
    Frames(2, 0.1);
    EXPECT_TRUE(receiver->calls.empty());
    Step(0.1); // 0.6: both events of that time, in list order
    EXPECT_EQ(receiver->Names(), (std::vector<std::string>{"ThrowBomerang", "ResetEnemyState"}));
    // From 0.6 to 1.0 s, the end of a clip that does not loop.
    Frames(4, 0.1);
    EXPECT_EQ(ended, std::vector<std::string>{"Shot"});
    // No transition leads out of Shot, so the animator stays there past the end; these frames
    // would expose a repeated callback.
    Frames(4, 0.1);
    EXPECT_EQ(ended.size(), 1u) << "the end is told once per entry";

    receiver->calls.clear();
    // Starts another state from inside an event, while the animator is still working through the
    // events of that step.
    receiver->onCall = [a](const std::string& n) {
        if (n == "ThrowBomerang") a->Play("Idle");
    };
    a->Play("Shot");
    engine().SetMaximumDeltaMicros(2000000);
    // One step passes 0.2 s and both events at 0.6 s. The second of the three calls switches to
    // Idle, so ResetEnemyState is dropped although its time was reached.
    Step(1.0);
    EXPECT_EQ(receiver->Names(), (std::vector<std::string>{"LockTarget", "ThrowBomerang"}));
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->Play("Missing");
    a->SetTrigger("nothing");
    // Repeated on purpose: an unknown parameter is reported once, not per call.
    a->SetTrigger("nothing");
    EXPECT_TRUE(log.Contains("no state 'Missing'"));
    EXPECT_EQ(log.Count("'nothing' does not exist"), 1);
}

TEST_F(AnimatorTest, SpeedsScaleTheClockAndANewControllerStartsOver) {
    auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .parameters = {{.name = "speedMulti", .type = AnimatorControllerParameterType::Float, .defaultFloat = 1.0f}},
        .states = {{.name = "Walk", .clip = {.name = "walk", .length = 1.0f, .loop = true}, .speed = 2.0f, .speedParameter = "speedMulti"}},
    });
    auto* a = GameObject::Create("walker")->AddComponent<Animator>();
    a->SetController(controller);
    Step(0.1);
    // State speed 2.0 times parameter 1.0 times 0.1 s.
    EXPECT_NEAR(a->stateTime(), 0.2f, 1e-6);
    a->SetFloat("speedMulti", 1.5f);
    Step(0.1);
    // The new parameter value applies from the next step: 0.2 + 2.0 * 1.5 * 0.1 = 0.5.
    EXPECT_NEAR(a->stateTime(), 0.5f, 1e-6);
    // The animator's own speed multiplies the state's, so 0 holds the clock whatever the parameter
    // says.
    a->speed = 0.0f; // the stun freezes the body
    Frames(5, 0.1);
    EXPECT_NEAR(a->stateTime(), 0.5f, 1e-6);

    a->SetController(PopupController());
    EXPECT_EQ(a->currentStateName(), "Idle");
    // The parameters went with the old controller; a float the new one does not have reads as 0.
    EXPECT_FLOAT_EQ(a->GetFloat("speedMulti"), 0.0f);
    a->SetController(nullptr);
    EXPECT_EQ(a->currentStateName(), "");
    // Without a controller a step has to pass through with no state to advance.
    Step(0.1);
}

// Acts from inside a frame's update, as the game code does.
class Spawner : public engine::Component {
public:
    std::function<void()> once;
    void Update() override {
        // Empties the member before the call, so the action runs in a single frame and may itself
        // store a new one.
        if (once) std::exchange(once, nullptr)();
    }
};

TEST_F(AnimatorTest, AStateEnteredDuringAFrameStartsAtThatFramesTime) {
    Popup p = MakePopup(false);
    auto* spawner = GameObject::Create("scoreKeeper")->AddComponent<Spawner>();
    Frames(3, 0.1);
    // Capturing by reference works because the action runs inside the next Step, while the test's
    // locals are still alive.
    spawner->once = [&] {
        p.go->SetActive(true); // taken from the pool in an update...
        p.animator->SetTrigger("success");
    };
    Step(0.1); // ...so this frame's time passed before it was shown
    // The trigger set in the update is used by the animation step of the same frame, with no frame
    // spent in Idle.
    EXPECT_EQ(p.animator->currentStateName(), "Rise");
    EXPECT_FLOAT_EQ(p.animator->stateTime(), 0.0f);
    Frames(3, 0.1);
    EXPECT_TRUE(p.receiver->calls.empty());
    Step(0.1);
    EXPECT_EQ(p.receiver->Names(), std::vector<std::string>{"Halfway"});

    // 0.25 of the 0.8 s clip is 0.2 s. Two more frames then bring it to the event at 0.4 s again.
    spawner->once = [&] { p.animator->Play("Rise", 0.25f); };
    Step(0.1);
    EXPECT_FLOAT_EQ(p.animator->stateTime(), 0.2f) << "Play in an update: no time of this frame counts";
    Step(0.1);
    EXPECT_EQ(p.receiver->calls.size(), 1u);
    Step(0.1);
    EXPECT_EQ(p.receiver->Names(), (std::vector<std::string>{"Halfway", "Halfway"}));
}

TEST_F(AnimatorTest, HashesAreStableAndDistinct) {
    // Compares a literal with a string built at run time, so the hash has to depend on the
    // characters and not on the address.
    EXPECT_EQ(Animator::StringToHash("trg_resume"), Animator::StringToHash(std::string("trg_") + "resume"));
    EXPECT_NE(Animator::StringToHash("jumpLeftTrigger"), Animator::StringToHash("jumpRightTrigger"));
    // The literal is larger than an int can hold, so the cast wraps it to a negative number.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

TEST_F(AnimatorTest, EachEngineStepsItsOwnAnimatorsOnceAndDropsItsHooksWithIt) {
    Popup outer = MakePopup();
    outer.animator->SetTrigger("success");
    // Puts the outer animator into Rise at 0 s, a value that any step leaking in from the inner
    // engines would change.
    Step(0.1);
    for (int round = 0; round < 2; ++round) {
        auto inner = std::make_unique<engine::Engine>();
        // Created after the inner engine, so the object belongs to it and is stepped by its
        // RunFrames.
        auto* a = GameObject::Create("inner")->AddComponent<Animator>();
        a->SetController(PopupController());
        a->SetTrigger("success");
        // One frame for the transition and three of play give 0.3 s. Hooks left over from the
        // first round would show up as a larger time in the second.
        inner->RunFrames(4, 0.1);
        EXPECT_NEAR(a->stateTime(), 0.3f, 1e-6) << "round " << round << ": one step per frame";
        inner.reset(); // the next engine may well get the same address
    }
    EXPECT_FLOAT_EQ(outer.animator->stateTime(), 0.0f) << "the inner engines did not step the outer animator";
    // The outer engine must still step its own animator after both inner ones are gone.
    Frames(4, 0.1);
    EXPECT_EQ(outer.receiver->Names(), std::vector<std::string>{"Halfway"});
}

} // namespace
