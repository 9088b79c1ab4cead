// The reset countdown: its first step inside the call, the 1.05 s real-time
// steps, whole days dropped, ending without the callback when disabled, and
// the seconds spent in the background taken off before the next step.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "client/menu/gametask/RouletteTimer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using engine::TimeSpan;

// Length of one simulated frame in seconds. The tolerance of 0.011 used below is just over one
// frame, the most a callback can lag behind its due time.
constexpr double kFrame = 0.01;

// Drives the countdown frame by frame. Times are in seconds of real time since the last Start.
class RouletteTimerTest : public testing_support::EngineTest {
protected:
    // The text and the waiting marker are children of the timer's object, so switching that object
    // off hides them as well.
    RouletteTimerTest() {
        ui::Canvas* canvas = ui::CreateCanvas("Canvas");
        engine::GameObject* holder = ui::CreateUIObject("Timer", canvas->transform(), {});
        timer_ = holder->AddComponent<RouletteTimer>();
        text_ = ui::CreateText("TxtTimer", holder->transform(), {}, {});
        wait_ = ui::CreateUIObject("Wait", holder->transform(), {});
        timer_->txtTimer = text_;
        timer_->objectTextTimer = text_->gameObject();
        timer_->objectWait = wait_;
    }

    void Start(TimeSpan remaining) {
        // Set before the call, because a countdown of a second or less runs the callback inside
        // InitialTimer and the callback reads this value.
        started_ = engine::Time::realtimeSinceStartup();
        timer_->InitialTimer(remaining, [this] {
            ++calls_;
            calledAt_ = engine::Time::realtimeSinceStartup() - started_;
        });
    }
    // Frames of 10 ms until `seconds` after the start.
    void RunTo(double seconds) {
        while (engine::Time::realtimeSinceStartup() - started_ < seconds - 1e-9) Step(kFrame);
    }
    std::string Text() const { return text_->text; }

    RouletteTimer* timer_ = nullptr;
    ui::Text* text_ = nullptr;
    engine::GameObject* wait_ = nullptr;
    double started_ = 0;
    // Start does not reset the count, so a test that starts a second countdown clears it first.
    int calls_ = 0;
    // Seconds from the start to the latest callback; empty until one has run.
    std::optional<double> calledAt_;
};

TEST_F(RouletteTimerTest, OneSecondOrLessEndsInsideTheCallWithAnEmptyText) {
    // The first step takes a second off at once: 1 s leaves 0, and the shorter or negative spans
    // fall below that, so each ends without a frame being run.
    for (TimeSpan left : {TimeSpan::FromSeconds(1), TimeSpan::FromMilliseconds(400), TimeSpan::Zero(), TimeSpan::FromSeconds(-30)}) {
        // A text left from before shows that the ending really empties the field.
        text_->SetText("before");
        calls_ = 0;
        Start(left);
        EXPECT_EQ(calls_, 1) << left.TotalMilliseconds();
        EXPECT_EQ(Text(), "");
        EXPECT_FALSE(timer_->IsCounting());
    }
}

TEST_F(RouletteTimerTest, TheFirstTextComesAfterOneStepAndDropsWholeDays) {
    struct Case {
        TimeSpan left;
        std::string first;
    };
    // Each text is the span less one second, without its whole days and fractions. The first is
    // 26:03:04, which becomes 26:03:03 and drops a day to 2:3:3; 2.5 s becomes 1.5 and shows
    // 0:0:1.
    const Case cases[] = {
        {TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4), "Reset waktu dalam - 2:3:3"},
        {TimeSpan::FromSeconds(59), "Reset waktu dalam - 0:0:58"},
        {TimeSpan::FromSeconds(3600), "Reset waktu dalam - 0:59:59"},
        {TimeSpan::FromSeconds(2.5), "Reset waktu dalam - 0:0:1"},
    };
    for (const Case& c : cases) {
        Start(c.left);
        EXPECT_TRUE(wait_->activeSelf() == false && text_->gameObject()->activeSelf());
        // 1.04 and 1.06 lie on either side of the 1.05 s step.
        RunTo(1.04);
        EXPECT_EQ(Text(), "") << "nothing shown before the first wait ends";
        RunTo(1.06);
        EXPECT_EQ(Text(), c.first);
        timer_->gameObject()->SetActive(false);  // ends it, for the next case
        timer_->gameObject()->SetActive(true);
        // Switching the timer off leaves its text in place, which would spoil the next case's
        // check for an empty one.
        text_->SetText("");
    }
}

// The step that shows 0:0:1 (whole seconds) or 0:0:0 (a fraction left over)
// ends the countdown: the text is emptied at once and the callback runs.
TEST_F(RouletteTimerTest, WholeSecondsCallBackInTheStepOfOneSecondAndAFractionOneStepLater) {
    Start(TimeSpan::FromSeconds(59));
    // After n waits the text shows 59 - n seconds, so 57 waits give 0:0:2 and the 58th reaches
    // 0:0:1, at 58 * 1.05 = 60.9 s. The margins of 0.02 are two frames.
    RunTo(58 * 1.05 - 0.02);
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:0:2");
    RunTo(58 * 1.05 + 0.02);
    ASSERT_EQ(calls_, 1);
    EXPECT_NEAR(*calledAt_, 60.9, 0.011);
    EXPECT_EQ(Text(), "");

    calls_ = 0;
    Start(TimeSpan::FromSeconds(2));
    RunTo(1.06);
    EXPECT_EQ(calls_, 1) << "2 s: the first text's step";
    calls_ = 0;
    // One wait leaves 1.5 s, still more than a second, so the text stays; the second wait leaves
    // 0.5 and ends it at 2.1 s.
    Start(TimeSpan::FromSeconds(2.5));
    RunTo(2.1 - 0.02);
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:0:1");
    RunTo(2.12);
    EXPECT_EQ(calls_, 1) << "2.5 s: one step later";
    EXPECT_NEAR(*calledAt_, 2.1, 0.011);
}

TEST_F(RouletteTimerTest, StepsFollowRealTimeWhateverTheTimeScale) {
    // A scale of zero would stop any wait counted in scaled time for good.
    engine::Time::SetTimeScale(0.0f);
    Start(TimeSpan::FromSeconds(3));
    // Three seconds need two waits, so the callback is due at 2.1 s.
    RunTo(2 * 1.05 + 0.02);
    EXPECT_EQ(calls_, 1);
    // The scale is global state, so it is put back. The check above is an EXPECT, so this is
    // reached even when that fails.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RouletteTimerTest, DisablingEndsTheCountdownWithoutTheCallbackAndKeepsTheText) {
    Start(TimeSpan::FromSeconds(10));
    // Two waits of 1.05 s have passed, leaving 8 of the 10 seconds.
    RunTo(2.2);
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:0:8");
    timer_->gameObject()->SetActive(false);
    // Left running, the countdown would have ended at 9 * 1.05 = 9.45 s, so 20 is well past it.
    RunTo(20);
    timer_->gameObject()->SetActive(true);
    // More time after switching on again, to show that the countdown does not resume.
    RunTo(25);
    EXPECT_EQ(calls_, 0);
    EXPECT_FALSE(timer_->IsCounting());
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:0:8");
}

TEST_F(RouletteTimerTest, TheWaitingMarkerHidesARunningCountdownThatGoesOn) {
    Start(TimeSpan::FromSeconds(3));
    // Swaps the visible objects but leaves the count alone: the three seconds still end at 2.1 s.
    timer_->DefaultTimer();
    EXPECT_TRUE(wait_->activeSelf());
    EXPECT_FALSE(text_->gameObject()->activeSelf());
    RunTo(2.2);
    EXPECT_EQ(calls_, 1);
}

TEST_F(RouletteTimerTest, ABackgroundSpellIsTakenOffBeforeTheNextStep) {
    Start(TimeSpan::FromSeconds(100));
    RunTo(1.1);
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:1:39");
    engine().SimulateBackground(30.4);  // 30 whole seconds
    // 99 s were left; the step takes 1 and the spell 30, which leaves 68, shown as 0:1:8.
    EXPECT_EQ(Text(), "Reset waktu dalam - 0:1:8") << "the step due during the spell, less the spell";
    EXPECT_EQ(calls_, 0);

    // Longer than what is left: the first frame back ends it, with the callback.
    engine().SimulateBackground(3600);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(Text(), "");
}

} // namespace
