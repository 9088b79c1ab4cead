// The two refills of the slot scene: the catch-up rule, both catch-ups on
// entry within their limits, the silver-ticket countdown on real time, and
// the ad quota's refusal when it is spent.
#include <cmath>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotMachineAdsHandler.hpp"
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"
#include "client/slotmachine/SlotRecharge.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/client/slotmachine/FeatureSceneTest.hpp"

namespace {

// The first point is the next refill itself and the others follow one step apart. With -1050 s and
// a step of 300 they lie at -1050, -750, -450 and -150, which makes 4. With -300 the second point
// falls exactly on now and counts, giving 2, whereas a next refill that is itself due exactly now
// gives 0. A step of zero or less gives 0 instead of a division.
TEST(RefillPointsPassedTest, CountsThePointsPassedAndNoneAheadOrWithoutAStep) {
    // A fixed moment keeps the result independent of the clock.
    const engine::DateTime now = *engine::DateTime::FromUnixSeconds(1'800'000'000);
    const struct {
        double nextMinusNow;
        int step;
        int points;
    } cases[] = {{-1050, 300, 4}, {-300, 300, 2}, {-1, 300, 1}, {0, 300, 0}, {10, 300, 0}, {-1050, 0, 0}, {-1050, -5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RefillPointsPassed(now.AddSeconds(c.nextMinusNow), now, c.step), c.points)
            << c.nextMinusNow << " s, step " << c.step;
}

class SlotRechargeTest : public testing_support::FeatureSceneTest {
protected:
    // Returns a reference, so what a test sets here changes the player's own data.
    static PlayerCurrency& Wallet() { return DataCenter::playerInfo.playerCurrency; }
};

TEST_F(SlotRechargeTest, EnteringThreeAndAHalfStepsLateAddsFourTicketsAndCountsTheRestOnRealTime) {
    ASSERT_TRUE(SignedIn());
    // The wallet is prepared after the sign-in and before the scene opens, because the catch-up
    // runs on entry and works from these values.
    Wallet().UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::SET);
    Wallet().TSRechargeLimit = 10;
    const int step = DataCenter::slotMachineData.TSRechargeSecond;
    // Three and a half steps late, the points at -3.5, -2.5, -1.5 and -0.5 steps have passed. That
    // adds four tickets to the two, making 6, and puts the next point half a step ahead.
    Wallet().TSNextRecharge = DataCenter::serverTime.AddSeconds(-3.5 * step);
    ASSERT_TRUE(OpenSlot());
    auto* timer = engine::GameObject::FindObjectOfType<SlotMachineRechargeTimer>();
    ASSERT_TRUE(RunUntil([&] { return timer->activeTimer(); }, 60 * 5));
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), 6);
    const double left = timer->rechargeTimeLeft().TotalSeconds();
    // The three seconds of tolerance allow for the time that entering the scene takes.
    EXPECT_NEAR(left, step / 2.0, 3.0) << "half a step remains";

    // The countdown goes on while the game is paused: 11 s of real time are ten ticks.
    engine::Time::SetTimeScale(0.0f);
    // A little more than 11 s, so the end does not fall right on a tick. The tolerance below
    // accepts one tick more or less than ten.
    RunFor(11.05);
    EXPECT_NEAR(timer->rechargeTimeLeft().TotalSeconds(), left - 10, 1.01);
    // Compares only the beginning of the label, since the remaining time after it depends on how
    // long entering took.
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtRechargeTimer").rfind("Bertambah dalam 0:", 0), 0u);
    // The time scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SlotRechargeTest, BothRefillsCatchUpOnEntryWithinTheirLimits) {
    ASSERT_TRUE(SignedIn());
    const int tsStep = DataCenter::slotMachineData.TSRechargeSecond;
    const int alStep = DataCenter::slotMachineData.adsRechargeSecond;
    // Each row sets tickets and ads side by side, with different delays, so a mix-up of the two
    // refills would show. For example, 8 tickets 3.5 steps late would reach 12 and are held to 10,
    // and 3 ads as late would reach 7 and are held to 5.
    const struct {
        int ts;
        double tsStepsLate;
        int tsAfter;
        int al;
        double alStepsLate;
        int alAfter;
    } cases[] = {
        {2, 3.5, 6, 1, 2.5, 4},    // both below their limits: a countdown of the rest of a step
        {8, 3.5, 10, 3, 3.5, 5},   // held to the limits: no refill left pending
        {4, 0.2, 5, 4, 0.2, 5},    // one point passed; the quota reaches its limit
        {10, 5.0, 10, 5, 5.0, 5},  // full on entry
    };
    constexpr int kLimit = 10, kAdLimit = 5;
    bool first = true;
    for (const auto& c : cases) {
        // The catch-up happens on entry, so each further row first goes back to the menu. Waiting
        // for the loading object to vanish as well makes sure the menu is ready before the scene
        // is opened again.
        if (!first) {
            ASSERT_TRUE(Click("CanvasSlot/BtnMenu"));
            ASSERT_TRUE(RunUntil([] {
                return engine::SceneManager::GetActiveScene().name == CONSTANT_VARIABLE::MENU_SCENE &&
                       !GlobalScriptScene::Instance->IsActiveLoadingObject();
            }, 60 * 10));
        }
        first = false;
        Wallet().TSRechargeLimit = kLimit;
        Wallet().ALRechargeLimit = kAdLimit;
        Wallet().UpdateCurrencyValue(CURRENCY::TS, c.ts, CHANGE_TYPE::SET);
        Wallet().UpdateAdsLimit(CURRENCY::AL, c.al, CHANGE_TYPE::SET);
        Wallet().TSNextRecharge = DataCenter::serverTime.AddSeconds(-c.tsStepsLate * tsStep);
        Wallet().ALNextRecharge = DataCenter::serverTime.AddSeconds(-c.alStepsLate * alStep);
        ASSERT_TRUE(OpenSlot());
        Step();
        EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), c.tsAfter) << c.ts << " tickets " << c.tsStepsLate << " steps late";
        EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::AL), c.alAfter) << c.al << " ads " << c.alStepsLate << " steps late";
        // A next refill exists exactly while the balance is below its limit. These checks abort on
        // failure, since the distances below would otherwise be measured from a wrong state.
        ASSERT_EQ(Wallet().TSNextRecharge.has_value(), c.tsAfter < kLimit);
        ASSERT_EQ(Wallet().ALNextRecharge.has_value(), c.alAfter < kAdLimit);
        // The next refill is what remains of the step under way (a few seconds went by entering).
        const auto leftOf = [](double late) { return (std::floor(late) + 1 - late); };
        // The rest of a step follows from the delay: 3.5 steps late gives 4 - 3.5 = half a step,
        // and 0.2 late gives 1 - 0.2 = 0.8 of a step. Rows that ended full have no next refill and
        // are passed over.
        if (Wallet().TSNextRecharge) {
            EXPECT_NEAR((*Wallet().TSNextRecharge - DataCenter::serverTime).TotalSeconds(), leftOf(c.tsStepsLate) * tsStep, 5.0);
        }
        if (Wallet().ALNextRecharge) {
            EXPECT_NEAR((*Wallet().ALNextRecharge - DataCenter::serverTime).TotalSeconds(), leftOf(c.alStepsLate) * alStep, 5.0);
        }
    }
}

TEST_F(SlotRechargeTest, AFullBalanceShowsNoCountdownAndHasNoNextRefill) {
    ASSERT_TRUE(EnterSlot());
    // The balance is filled behind the timer's back, so the timer is asked to check again. It must
    // then drop the pending refill, stop the countdown and empty the label together.
    Wallet().UpdateCurrencyValue(CURRENCY::TS, Wallet().TSRechargeLimit, CHANGE_TYPE::SET);
    auto* timer = engine::GameObject::FindObjectOfType<SlotMachineRechargeTimer>();
    timer->CheckRechargeTimer();
    EXPECT_FALSE(Wallet().TSNextRecharge.has_value());
    EXPECT_FALSE(timer->activeTimer());
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtRechargeTimer"), "");
}

TEST_F(SlotRechargeTest, ASpentAdQuotaShowsNoAd) {
    ASSERT_TRUE(EnterSlot());
    Wallet().UpdateAdsLimit(CURRENCY::AL, 0, CHANGE_TYPE::SET);
    // The handler is called directly, and the refusal has to be on screen when it returns, with no
    // frame in between.
    engine::GameObject::FindObjectOfType<SlotMachineAdsHandler>()->BtnAction_ViewAds();
    EXPECT_EQ(PopUpText(), "Kuota iklan habis, silahkan tunggu beberapa saat lagi.");
}

} // namespace
