// The currency counters: the balance at once, the refresh broadcast, the count-up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Time.hpp"
#include "tests/client/behaviour/BehaviourFixture.hpp"

using engine::GameObject;

namespace {

// Sets balances in the shared wallet and reads the text that the four counters show. A counter
// takes its balance when it becomes active and on the refresh broadcast, both at once;
// UpdateCurrencyInfo is the path that may count up over several frames, depending on
// useEnumeratorSetup. Since CreateCurrencyBar activates the counters, a balance set before it is
// shown straight away, and one set after it needs one of the other triggers.
class CurrencyUIDisplayerTest : public behaviour_test::BehaviourFixture {
protected:
    static void SetBalance(CURRENCY c, int value) {
        DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(c, value, CHANGE_TYPE::SET);
    }
    std::string TextOf(CURRENCY c) { return counters[c]->txtCurrency->text; }
};

TEST_F(CurrencyUIDisplayerTest, ShowsItsBalanceWhenShownAndAgainOnEachRefreshBroadcast) {
    SetBalance(CURRENCY::TG, 1234567);
    SetBalance(CURRENCY::MC, 15);
    CreateCurrencyBar(nullptr, true);
    EXPECT_EQ(TextOf(CURRENCY::TG), "1.234.567");
    EXPECT_EQ(TextOf(CURRENCY::MC), "15");
    EXPECT_EQ(TextOf(CURRENCY::TS), "0");
    // Each of the four counters has joined the broadcast by being activated.
    EXPECT_EQ(MenuSceneV2Manager::DRefreshCurrencyUI.Count(), 4u);

    SetBalance(CURRENCY::TG, 9);
    SetBalance(CURRENCY::MC, 20000);
    EXPECT_EQ(TextOf(CURRENCY::MC), "15") << "nothing changes by itself";
    MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
    EXPECT_EQ(TextOf(CURRENCY::TG), "9") << "at once, even when set to count up";
    EXPECT_EQ(TextOf(CURRENCY::MC), "20.000");
    EXPECT_EQ(counters[CURRENCY::MC]->_currentValue, 20000);

    // A hidden counter catches up when it is shown again; a destroyed one leaves the broadcast.
    counters[CURRENCY::MC]->gameObject()->SetActive(false);
    // No broadcast follows this change, so the new text can come only from showing the counter
    // again.
    SetBalance(CURRENCY::MC, 21000);
    counters[CURRENCY::MC]->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(CURRENCY::MC), "21.000");
    GameObject::Destroy(counters[CURRENCY::MC]->gameObject());
    Step();
    EXPECT_EQ(MenuSceneV2Manager::DRefreshCurrencyUI.Count(), 3u);
    // Invoked once more after the destruction, so a listener left behind by the dead counter would
    // be called here.
    MenuSceneV2Manager::DRefreshCurrencyUI.Invoke();
}

TEST_F(CurrencyUIDisplayerTest, CountsUpUngroupedUntilWithinAHundredthOfTheGapThenShowsTheBalanceGrouped) {
    SetBalance(CURRENCY::TP, 100);
    CreateCurrencyBar(nullptr, true);
    CurrencyUIDisplayer* counter = counters[CURRENCY::TP];
    SetBalance(CURRENCY::TP, 200);
    counter->UpdateCurrencyInfo();
    // Each frame closes a tenth of the gap (5 x the 0.02 s fixed step): 110 inside the call.
    EXPECT_EQ(TextOf(CURRENCY::TP), "110");
    EXPECT_EQ(counter->_currentValue, 100) << "settles only at the end";
    // The first entry is the text left by the call itself, so entry n is the text after n further
    // frames.
    std::vector<std::string> shown{TextOf(CURRENCY::TP)};
    // The size limit ends the loop if the count-up should stall short of 200.
    while (TextOf(CURRENCY::TP) != "200" && shown.size() < 100) {
        Step();
        shown.push_back(TextOf(CURRENCY::TP));
    }
    // 100 x 0.9^44 < 1 <= 100 x 0.9^43: the 44th step is within 1 of 200, the next frame settles.
    ASSERT_EQ(shown.size(), 45u);
    // The gap left at 110 is 90, and a tenth of it brings the value to 119.
    EXPECT_EQ(shown[1], "119");
    // After 44 steps about 0.97 of the gap is left, so the value is near 199.03 and is shown as
    // 199.
    EXPECT_EQ(shown[43], "199");
    EXPECT_EQ(counter->_currentValue, 200);

    SetBalance(CURRENCY::TP, 1000);
    counter->UpdateCurrencyInfo();
    Frames(3);
    const std::string counting = TextOf(CURRENCY::TP);
    EXPECT_EQ(counting.find('.'), std::string::npos) << counting;
    EXPECT_GT(std::stoi(counting), 200);
    // _currentValue changes only when the count-up settles, so it marks the end more reliably than
    // the text does.
    ASSERT_TRUE(RunUntil([&] { return counter->_currentValue == 1000; }, 100));
    EXPECT_EQ(TextOf(CURRENCY::TP), "1.000");
}

TEST_F(CurrencyUIDisplayerTest, WithoutCountingUpItJumpsToTheBalance) {
    CreateCurrencyBar(nullptr, false);
    // The counters are already on screen with 0, so the jump to 4.500 must come from the call
    // below.
    SetBalance(CURRENCY::TS, 4500);
    counters[CURRENCY::TS]->UpdateCurrencyInfo();
    EXPECT_EQ(TextOf(CURRENCY::TS), "4.500");
    EXPECT_EQ(counters[CURRENCY::TS]->_currentValue, 4500);
}

} // namespace
