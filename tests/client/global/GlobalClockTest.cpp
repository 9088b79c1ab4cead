/*
 * Checks the clock that keeps DataCenter::serverTime running and lowers the request cooldowns. One
 * routine steps once per real second, moving the time on and taking one from each counter. The
 * time is measured from an anchor, so late frames, a spell in the background or a value written
 * from outside must not make it drift or count twice. A read of the server's time replaces the
 * device time the clock began with, and a failed read is repeated until its budget is spent. The
 * service object must be created first and the clock started before its steps can be checked.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/DeviceClock.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "tests/client/global/GlobalFixture.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"

using engine::DateTime;
using engine::TimeSpan;

namespace {

// The tests compare this with an array of one repeated value, so a counter that missed a step, or
// took one too many, fails the whole comparison.
std::array<int, 7> Counters() {
    return {TemporaryData::delay_GetChallengeLimit, TemporaryData::delay_SaveNewbieQuest,
            TemporaryData::delay_GetFriendList,     TemporaryData::delay_GetFriendChallenge,
            TemporaryData::delay_GetMatchHistory,   TemporaryData::delay_GetPrizeInventory,
            TemporaryData::delay_CheckPrizeOfferwall};
}

std::array<int, 7> All(int value) {
    std::array<int, 7> a{};
    a.fill(value);
    return a;
}

class GlobalClockTest : public global_test::GlobalFixture {
protected:
    GlobalClockTest() {
        // Installed before the service object exists, so that its requests reach the fake.
        backendClient.Install();
        global = CreateGlobal();
    }
    /// Whole seconds from `from` to the clock.
    static int64_t ClockSeconds(DateTime from) {
        // Integer division drops the part of a second: 2500 ms gives 2.
        return (DataCenter::serverTime - from).TotalMillisecondsInt() / 1000;
    }

    testing_support::FakeBackendClient backendClient;
    GlobalScriptScene* global = nullptr;
};

TEST_F(GlobalClockTest, StartsOnTheDeviceTimeAndStepsOncePerRealSecondWhilePaused) {
    const DateTime start = engine::DeviceClock::UtcNow();
    global->StartServerClock();
    EXPECT_EQ(DataCenter::serverTime, start);
    EXPECT_EQ(DataCenter::serverTime.Kind(), engine::DateTimeKind::Utc);
    // Stops game time, so the steps below can come only from real time.
    engine::Time::SetTimeScale(0.0f);

    // Just short of the first step; the next 0.03 s brings the total to 1.01 s and crosses it.
    RunFor(0.98);
    EXPECT_EQ(Counters(), All(0));
    RunFor(0.03);
    EXPECT_EQ(Counters(), All(-1)) << "no lower bound";
    EXPECT_EQ(ClockSeconds(start), 1);
    // Ends at 10.01 s, which makes ten steps in all.
    RunFor(9.0);
    EXPECT_EQ(Counters(), All(-10));
    EXPECT_EQ(ClockSeconds(start), 10);
}

TEST_F(GlobalClockTest, KeepsRealTimeOverLongRunsWithoutDrift) {
    const DateTime start = engine::DeviceClock::UtcNow();
    global->StartServerClock();
    // Ten minutes at 60 frames per second: a step that restarted a 1 s wait
    // each time would fall about 5 s behind here.
    Frames(36000, 1.0 / 60.0);
    // 36000 frames at 60 per second are 600 s, and both the time and the counters must show it
    // exactly.
    EXPECT_EQ(ClockSeconds(start), 600);
    EXPECT_EQ(TemporaryData::delay_GetMatchHistory, -600);
    // And at an uneven frame rate.
    Frames(7000, 1.0 / 23.0);
    // 7000 / 23 is 304.3, so 904 whole seconds are expected. The tolerance of one allows for where
    // the last step falls; the counter check after it allows none.
    const int64_t elapsed = 600 + static_cast<int64_t>(7000 / 23.0);
    EXPECT_NEAR(static_cast<double>(ClockSeconds(start)), static_cast<double>(elapsed), 1.0);
    EXPECT_EQ(-TemporaryData::delay_GetMatchHistory, ClockSeconds(start)) << "one step per second";
}

TEST_F(GlobalClockTest, ABackgroundSpellAddsItsLengthOnceAndLowersTheCountersOnce) {
    const DateTime start = engine::DeviceClock::UtcNow();
    global->StartServerClock();
    // Stops halfway between two steps, so the clock reads 2 and the half second under way has to
    // survive the pause.
    RunFor(2.5);
    ASSERT_EQ(ClockSeconds(start), 2);
    TemporaryData::delay_GetFriendList = 30;

    engine().SimulateBackground(300.0);  // five minutes, then one frame
    // 2.5 s and 300 s make 302.5, read as 302. Adding the pause to a time that already includes it
    // would give about 602.
    EXPECT_EQ(ClockSeconds(start), 302) << "the pause is not counted twice";
    EXPECT_EQ(TemporaryData::delay_GetFriendList, 29) << "one step for the whole pause";
    RunFor(1.0);
    EXPECT_EQ(ClockSeconds(start), 303);
    EXPECT_EQ(TemporaryData::delay_GetFriendList, 28);
}

TEST_F(GlobalClockTest, AValueWrittenFromOutsideBecomesTheNewAnchor) {
    global->StartServerClock();
    // Two steps are done and the third is due at 3.0 s, so the next second holds exactly one step.
    RunFor(2.5);
    const DateTime set = DateTime(2030, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    DataCenter::serverTime = set;
    RunFor(1.0);
    EXPECT_EQ(DataCenter::serverTime, set) << "the step that notices it takes it as its anchor";
    // Three more steps follow, at 4, 5 and 6 s, each counted from the written value.
    RunFor(3.0);
    EXPECT_EQ((DataCenter::serverTime - set).TotalSeconds(), 3.0) << "and counts on from it";
}

TEST_F(GlobalClockTest, BeforeTheClockRunsABackgroundSpellIsAddedToTheClock) {
    const DateTime seeded = engine::DeviceClock::UtcNow();
    DataCenter::serverTime = seeded;  // the splash seeds it
    // No routine is running to measure the time, so the length of the pause has to be added to the
    // value itself.
    engine().SimulateBackground(42.0);
    EXPECT_EQ(ClockSeconds(seeded), 42);
}

TEST_F(GlobalClockTest, CooldownsRearmedAllowTheRequestAfterTheirSeconds) {
    global->StartServerClock();
    // Arming succeeds when the counter has run out and sets it to the given seconds. The second
    // call finds 30 left and is turned down.
    ASSERT_TRUE(TemporaryData::TryArmCooldown(TemporaryData::delay_GetFriendList, 30));
    EXPECT_FALSE(TemporaryData::TryArmCooldown(TemporaryData::delay_GetFriendList, 30));
    RunFor(29.5);
    // 29 steps fit in 29.5 s, and 30 - 29 leaves 1, still too early. The step in the next second
    // brings it to 0.
    EXPECT_EQ(TemporaryData::delay_GetFriendList, 1);
    EXPECT_FALSE(TemporaryData::TryArmCooldown(TemporaryData::delay_GetFriendList, 30));
    RunFor(1.0);
    EXPECT_TRUE(TemporaryData::TryArmCooldown(TemporaryData::delay_GetFriendList, 30));
    EXPECT_LT(TemporaryData::delay_GetMatchHistory, -29) << "never re-armed: always allowed";
    EXPECT_TRUE(TemporaryData::TryArmCooldown(TemporaryData::delay_GetMatchHistory, 5));
}

TEST_F(GlobalClockTest, ASecondStartDoesNotRunASecondRoutine) {
    global->StartServerClock();
    global->StartServerClock();
    RunFor(5.2);
    // Two routines would each lower the counter and leave it at -10.
    EXPECT_EQ(TemporaryData::delay_GetPrizeInventory, -5);
}

TEST_F(GlobalClockTest, ServerTimeReadRetriesSixTimesTwoSecondsApartThenStops) {
    backendClient.SetDefaultError("GetTime", backend::BackendError::Transport("unreachable"));
    const DateTime start = engine::DeviceClock::UtcNow();
    global->StartServerClock();
    global->PF_GetTimeServer();
    // The name of the request is stored as soon as it is made, before any answer arrives.
    EXPECT_EQ(storage::SettingsStore::Device().GetString("P_playfabAPI"), "GetTime");
    // Calls fall at 0, 2, 4, 6, 8 and 10 s: one by 1.9 s, two by 2.1 s, and after the sixth none
    // in the remaining time.
    RunFor(1.9);
    EXPECT_EQ(backendClient.CallCount("GetTime"), 1);
    RunFor(0.2);
    EXPECT_EQ(backendClient.CallCount("GetTime"), 2);
    RunFor(30.0);
    EXPECT_EQ(backendClient.CallCount("GetTime"), 6);
    EXPECT_EQ(global->repeatCounter(), 0);
    EXPECT_EQ(ClockSeconds(start), 32) << "the clock stays on the device time";
}

TEST_F(GlobalClockTest, ASuccessfulReadSetsTheClockAndItRunsOnFromThere) {
    const DateTime server(2027, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    // Two failures come first, so the third call is the one answered.
    backendClient.Fail("GetTime", backend::BackendError::Transport("down"), 0, 2);
    backendClient.Succeed("GetTime", backend::GetTimeResult{server});
    global->StartServerClock();
    global->PF_GetTimeServer();
    ASSERT_TRUE(RunUntil([&] { return DataCenter::serverTime == server; }, 600));
    // Noted on the frame the answer is applied, to serve as the zero point for the checks that
    // follow.
    const double readAt = engine::Time::realtimeSinceStartup();
    EXPECT_EQ(backendClient.CallCount("GetTime"), 3);
    // Six attempts less two failures leaves 4; the success neither uses one up nor resets the
    // count.
    EXPECT_EQ(global->repeatCounter(), 4) << "the budget is not restored";
    // The steps keep their own second; the value counts whole seconds since the read.
    RunFor(3.0);
    // The read seldom falls on a step, so the value can be up to a second away from 3.
    EXPECT_NEAR(static_cast<double>(ClockSeconds(server)), 3.0, 1.0);
    engine().SimulateBackground(60.0);
    // Returning from the background brings the time up to date at once, so here it matches the
    // real time since the read with no tolerance.
    EXPECT_EQ(ClockSeconds(server), static_cast<int64_t>(engine::Time::realtimeSinceStartup() - readAt));
    RunFor(10.0);
    EXPECT_EQ(backendClient.CallCount("GetTime"), 3) << "no more reads";
}

} // namespace
