// The two refills of the slot scene: the catch-up rule, the silver-ticket
// catch-up on entry with its countdown on real time, and the ad quota's
// refusal when it is spent.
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

TEST(RefillPointsPassedTest, CountsThePointsPassedAndNoneAheadOrWithoutAStep) {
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
    static PlayerCurrency& Wallet() { return DataCenter::playerInfo.playerCurrency; }
};

TEST_F(SlotRechargeTest, EnteringThreeAndAHalfStepsLateAddsFourTicketsAndCountsTheRestOnRealTime) {
    ASSERT_TRUE(SignedIn());
    Wallet().UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::SET);
    Wallet().TSRechargeLimit = 10;
    const int step = DataCenter::slotMachineData.TSRechargeSecond;
    Wallet().TSNextRecharge = DataCenter::serverTime.AddSeconds(-3.5 * step);
    ASSERT_TRUE(OpenSlot());
    auto* timer = engine::GameObject::FindObjectOfType<SlotMachineRechargeTimer>();
    ASSERT_TRUE(RunUntil([&] { return timer->activeTimer(); }, 60 * 5));
    EXPECT_EQ(Wallet().GetCurrencyValue(CURRENCY::TS), 6);
    const double left = timer->rechargeTimeLeft().TotalSeconds();
    EXPECT_NEAR(left, step / 2.0, 3.0) << "half a step remains";

    // The countdown goes on while the game is paused: 11 s of real time are ten ticks.
    engine::Time::SetTimeScale(0.0f);
    RunFor(11.05);
    EXPECT_NEAR(timer->rechargeTimeLeft().TotalSeconds(), left - 10, 1.01);
    EXPECT_EQ(TextOf("CanvasSlot/Top/TxtRechargeTimer").rfind("Bertambah dalam 0:", 0), 0u);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SlotRechargeTest, AFullBalanceShowsNoCountdownAndHasNoNextRefill) {
    ASSERT_TRUE(EnterSlot());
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
    engine::GameObject::FindObjectOfType<SlotMachineAdsHandler>()->BtnAction_ViewAds();
    EXPECT_EQ(PopUpText(), "Kuota iklan habis, silahkan tunggu beberapa saat lagi.");
}

} // namespace
