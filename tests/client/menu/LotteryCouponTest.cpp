// The lottery coupon screen on the local backend, opened from the menu's
// feature button: the running draw, a coupon revealed and paid with its
// analytics, the coupon of a draw shown again, the last seconds of a draw,
// the retries of the open request and its refusals.
#include <optional>

#include <gtest/gtest.h>

#include "client/menu/lottery/LotteryCouponManager.hpp"
#include "client/menu/lottery/LotteryNumberDisplayer.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/DateTime.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/PrizeFixture.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

class LotteryCouponTest : public ProgressionFixture {
protected:
    // An empty path gives the root of the screen, without a trailing slash.
    static std::string Screen(const std::string& path = "") {
        return Under("CanvasLottery") + (path.empty() ? "" : "/" + path);
    }
    // Null once the screen has been destroyed; the tests wait for that to know that leaving has
    // finished.
    static LotteryCouponManager* Manager() { return engine::GameObject::FindObjectOfType<LotteryCouponManager>(); }
    // The screen counts as open when the draw's digit cells exist, not when its object appears. A
    // schedule that cannot be fetched makes no cells, so the offline test presses the feature
    // button directly instead.
    bool OpenScreen() {
        if (!ClickFeature("BtnRaffleCoupon")) return false;
        return RunUntil([] { return Manager() && !Manager()->serverCells().empty(); }, 300);
    }
    // The running draw with these digits, ending `secondsLeft` from the server clock, and the next one.
    static LotterySereverKeyUnit SetDraw(std::vector<int> digits, int64_t secondsLeft = 3600) {
        // The server clock is read in seconds, while draws are stored in milliseconds, hence the
        // factor of 1000. A draw lasts 86400 s, so with the default 3600 s left it began 23 hours
        // ago.
        const int64_t end = DataCenter::serverTime.ToUnixSeconds() + secondsLeft;
        LotterySereverKeyUnit draw{(end - 86400) * 1000, std::move(digits), 86400000};
        // Starts at the very moment the first draw ends, so there is no gap without a running
        // draw. Its 9, 9, 9 makes the switch easy to recognise.
        LotterySereverKeyUnit next{end * 1000, {9, 9, 9}, 86400000};
        DataCenter::lotteryServerKey.SetUnits({draw, next});
        return draw;
    }
    static void SetKeys(int keys) {
        DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY, keys, CHANGE_TYPE::SET);
    }
    static int Keys() { return DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_LOTTERY_KEY); }
    // Puts digit and match state in one string: "1*" is a matched 1, "5" an unmatched 5 and "?" a
    // digit not yet revealed.
    static std::vector<std::string> Digits(const std::vector<engine::Handle<LotteryNumberDisplayer>>& cells) {
        std::vector<std::string> texts;
        for (const auto& cell : cells) texts.push_back(cell->txtNumber->text + (cell->IsMatched() ? "*" : ""));
        return texts;
    }
    // A successful answer as the server would wrap it. The item id names the prize and is given
    // separately from the digits, so a test has to choose the two to agree.
    static Json Coupon(std::vector<int> lotto, const std::string& itemId) {
        return Envelope(200, "", Json{{"lotto", lotto}, {"itemId", itemId}});
    }
    // The wait covers the request as well as the reveal, including the pauses between repeated
    // tries, which is why its limit is generous.
    bool OpenCoupon() {
        if (!Click(Screen("PanelOpenCoupon/BtnOpen"))) return false;
        return RunUntil([] { return !Manager()->onAnimation(); }, 600);
    }
    // Empty when no lottery event was logged; otherwise the newest one, as events are listed in
    // the order they were logged.
    static std::optional<services::AnalyticsEvent> LastLotteryEvent() {
        const auto events = services::Analytics::DefaultInstance().EventsNamed("lottery_tracker");
        if (events.empty()) return std::nullopt;
        return events.back();
    }
};

TEST_F(LotteryCouponTest, TheScreenShowsTheRunningDrawTheKeysAndTheCountdown) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // This test keeps the backend's own draw, so the expected digits are read from the schedule
    // and not written down here.
    const LotterySereverKeyUnit running = DataCenter::lotteryServerKey.GetCurrentLottery();
    ASSERT_GT(running.timestamp, 0) << "the local backend always runs a draw";
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Manager()->currentDraw(), running);
    ASSERT_EQ(Manager()->serverCells().size(), running.lotto.size());
    for (size_t j = 0; j < running.lotto.size(); ++j)
        EXPECT_EQ(Manager()->serverCells()[j]->txtNumber->text, std::to_string(running.lotto[j]));
    EXPECT_EQ(Digits(Manager()->playerCells()), (std::vector<std::string>{"?", "?", "?"}));
    // The number at the end is the cost of a coupon, five keys; the later tests count on it.
    EXPECT_EQ(TextOf(Screen("PanelOpenCoupon/BtnOpen/Text")), "Buka Kupon Undianku 5");
    EXPECT_EQ(TextOf(Screen("TxtKeyAmount")), "30/30") << "Budi's 50 keys are held at the limit";
    EXPECT_FALSE(Find("CanvasUpDown")) << "the header and footer are hidden";
    RunFor(1.1);
    // Searching from position 0 and expecting 0 checks the beginning of the text, so the remaining
    // time itself may vary.
    EXPECT_EQ(TextOf(Screen("TxtTimer")).rfind("Undian berikutnya dalam - ", 0), 0u) << TextOf(Screen("TxtTimer"));

    ASSERT_TRUE(Click(Screen("BtnExit")));
    ASSERT_TRUE(RunUntil([] { return !Manager(); }, 10));
    EXPECT_TRUE(Find("CanvasUpDown")) << "shown again";
}

TEST_F(LotteryCouponTest, ACouponIsRevealedDigitByDigitPaidAndTracked) {
    ASSERT_TRUE(EnterMenuAsBudi());
    const LotterySereverKeyUnit draw = SetDraw({3, 1, 4});
    // Exactly the price of one coupon, the smallest amount that still allows opening.
    SetKeys(5);
    // Prizes are checked as differences from these balances, so the test does not depend on what
    // Budi starts with.
    const int golden = Wallet(CURRENCY::TG), coin = Wallet(CURRENCY::MC);
    ASSERT_TRUE(OpenScreen());
    localBackend()->ScriptReply("LotteryRollout", Coupon({1, 1, 5}, "lotto_2"));
    ASSERT_TRUE(Click(Screen("PanelOpenCoupon/BtnOpen")));
    // Stops in the middle of the reveal, when the result panel is up but the animation still runs,
    // so the state between request and finish can be checked.
    ASSERT_TRUE(RunUntil([] { return Manager()->onAnimation() && Shown(Screen("PanelResultRaffle")); }, 100));
    EXPECT_FALSE(Interactable(Screen("BtnExit"))) << "no leaving during the reveal";
    EXPECT_EQ(Keys(), 0) << "keys equal to the cost are enough";
    EXPECT_EQ(TextOf(Screen("TxtKeyAmount")), "0/30");
    // The coupon is stored with the start time of its draw before the reveal has finished. That
    // timestamp is how the screen later knows that the coupon belongs to the running draw.
    EXPECT_EQ(DataCenter::playerInfo.lotteryData.serverTimestamp, draw.timestamp);
    EXPECT_EQ(Digits(Manager()->playerCells())[0], "1*") << "the first digit at once";
    EXPECT_EQ(Digits(Manager()->playerCells())[2], "?");
    ASSERT_TRUE(RunUntil([] { return !Manager()->onAnimation(); }, 200));

    // Player digits 1 and 1 occur in the draw 3-1-4 and 5 does not, which gives two stars here but
    // a single star among the draw's own cells.
    EXPECT_EQ(Digits(Manager()->playerCells()), (std::vector<std::string>{"1*", "1*", "5"}));
    EXPECT_EQ(Digits(Manager()->serverCells()), (std::vector<std::string>{"3", "1*", "4"}));
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtMatchCount")), "2") << "both 1s find the draw's 1";
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtRewardName")), "Hadiah Undian 2 Angka");
    EXPECT_TRUE(Interactable(Screen("BtnExit")));
    EXPECT_EQ(Wallet(CURRENCY::TG), golden + 1);
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 20);
    EXPECT_TRUE(menu_test::HasResourceEvent("ResourceGain", "TG", 1, "LotteryReward"));
    EXPECT_TRUE(menu_test::HasResourceEvent("ResourceGain", "MC", 20, "LotteryReward"));
    const auto tracked = LastLotteryEvent();
    ASSERT_TRUE(tracked);
    // The variant access also checks the type: the coupons are sent as text joined by dashes, the
    // match count as a 64-bit integer.
    EXPECT_EQ(std::get<std::string>(tracked->Find("coupon_player")->value), "1-1-5");
    EXPECT_EQ(std::get<std::string>(tracked->Find("coupon_server")->value), "3-1-4");
    EXPECT_EQ(std::get<int64_t>(tracked->Find("match")->value), 2);
    EXPECT_TRUE(RunUntil([] { return Find("LotteryConfetti") != nullptr; }, 30)) << "matches bring the confetti";
    EXPECT_EQ(LastParameter("LotteryRollout"), Json()) << "sent without parameters";
}

// A stored coupon is counted from the draw's side, unlike a fresh reveal. For draw 3-1-4 and
// coupon 1-1-5, 3 finds nothing, 1 takes the first player 1 and 4 finds nothing, so the count is 1
// where the reveal gave 2.
TEST_F(LotteryCouponTest, ACouponOfTheRunningDrawIsShownAgainWithItsOwnCount) {
    ASSERT_TRUE(EnterMenuAsBudi());
    const LotterySereverKeyUnit draw = SetDraw({3, 1, 4});
    // The matching timestamp makes this a coupon already opened for the running draw, so the
    // result panel takes the place of the open button.
    DataCenter::playerInfo.lotteryData = LotteryPlayerData{.lotto = {1, 1, 5}, .serverTimestamp = draw.timestamp};
    ASSERT_TRUE(OpenScreen());
    EXPECT_FALSE(Shown(Screen("PanelOpenCoupon")));
    EXPECT_TRUE(Shown(Screen("PanelResultRaffle")));
    EXPECT_EQ(Digits(Manager()->playerCells()), (std::vector<std::string>{"1*", "1", "5"}));
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtMatchCount")), "1") << "the draw's single 1 finds the first player 1";
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtRewardName")), "Hadiah Undian 1 Angka");

    // A coupon shorter than the draw compares only the digits it has.
    ASSERT_TRUE(Click(Screen("BtnExit")));
    ASSERT_TRUE(RunUntil([] { return !Manager(); }, 10));
    // The timestamp stays, so the coupon still belongs to the draw. Its single 4 matches the
    // draw's last digit, and the two cells without a digit keep their question mark.
    DataCenter::playerInfo.lotteryData.lotto = {4};
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Digits(Manager()->playerCells()), (std::vector<std::string>{"4*", "?", "?"}));
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtMatchCount")), "1");
}

TEST_F(LotteryCouponTest, AFullMatchShowsTheJackpotAndCreditsNothingAndNoMatchPlaysTheBonusSound) {
    ASSERT_TRUE(EnterMenuAsBudi());
    SetDraw({7, 8, 9});
    const int silver = Wallet(CURRENCY::TS);
    ASSERT_TRUE(OpenScreen());
    // The digits are the draw's in reverse: a match depends on a digit occurring in the draw, not
    // on its position, so this counts as full.
    localBackend()->ScriptReply("LotteryRollout", Coupon({9, 8, 7}, "lotto_3"));
    ASSERT_TRUE(OpenCoupon());
    EXPECT_TRUE(RunUntil([] { return Find(Under("LotteryJackpot")) != nullptr; }, 30));
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtRewardName")), "Hadiah Utama Undian");
    // The jackpot is announced but adds nothing to this wallet, so the same balance serves as the
    // base for the consolation prize below.
    EXPECT_EQ(Wallet(CURRENCY::TS), silver);

    ASSERT_TRUE(Click(Under("LotteryJackpot/Panel/BtnClose")));
    ASSERT_TRUE(Click(Screen("BtnExit")));
    ASSERT_TRUE(RunUntil([] { return !Manager(); }, 10));
    // Its start is worked out from the server clock, which has moved on during the first reveal.
    // The timestamp therefore differs, and the coupon opened before does not block a new one.
    SetDraw({1, 2, 3});
    ASSERT_TRUE(OpenScreen());
    localBackend()->ScriptReply("LotteryRollout", Coupon({4, 5, 6}, "lotto_0"));
    // The recorder keeps earlier plays, so the sound is checked as one more than before.
    const int bonusSounds = audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, GlobalScriptScene::Instance->clipBonusScore->name());
    ASSERT_TRUE(OpenCoupon());
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, GlobalScriptScene::Instance->clipBonusScore->name()), bonusSounds + 1);
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 1) << "the consolation prize";
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtMatchCount")), "0");
}

TEST_F(LotteryCouponTest, TheLastSecondsOfADrawRefuseOpeningAndTheNextDrawFollows) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Four seconds before the end is already inside the closing time, in which the screen shows
    // the draw but sends no request.
    const LotterySereverKeyUnit draw = SetDraw({1, 2, 3}, 4);
    ASSERT_TRUE(OpenScreen());
    EXPECT_TRUE(Manager()->onCloseTime());
    // Drops what was recorded while entering, so the count of zero below speaks for the button
    // press alone.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(Screen("PanelOpenCoupon/BtnOpen")));
    EXPECT_EQ(PopUpText(), LotteryCouponManager::MSG_CLOSING);
    EXPECT_EQ(Calls("LotteryRollout"), 0);
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();
    // The screen is left open and has to move to the next draw by itself when the first one ends;
    // a changed timestamp shows that it did.
    ASSERT_TRUE(RunUntil([&] { return Manager()->currentDraw().timestamp != draw.timestamp; }, 60 * 8));
    EXPECT_EQ(Manager()->currentDraw().lotto, (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(Digits(Manager()->serverCells()), (std::vector<std::string>{"9", "9", "9"}));
    EXPECT_FALSE(Manager()->onCloseTime());
    // The new draw has no coupon yet, so opening is offered again.
    EXPECT_TRUE(Shown(Screen("PanelOpenCoupon")));
}

TEST_F(LotteryCouponTest, AnEndedScheduleIsFetchedAgainFromTheServer) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Starts 1000 ms after the epoch and lasts 1000 ms, so it ended long ago and no draw is
    // running in the schedule.
    DataCenter::lotteryServerKey.SetUnits({LotterySereverKeyUnit{1000, {1, 2, 3}, 1000}});
    ASSERT_TRUE(OpenScreen());
    EXPECT_GT(Manager()->currentDraw().timestamp, 0) << "the server's running draw";
    // Two draws where the test had stored one show that the whole schedule was replaced by the
    // server's.
    EXPECT_EQ(DataCenter::lotteryServerKey.Units().size(), 2u);

    ASSERT_TRUE(Click(Screen("BtnExit")));
    ASSERT_TRUE(RunUntil([] { return !Manager(); }, 10));
    // The first fetch has put a valid schedule in place, so the ended one is set again to force
    // another fetch, which this time fails.
    DataCenter::lotteryServerKey.SetUnits({LotterySereverKeyUnit{1000, {1, 2, 3}, 1000}});
    localBackend()->ScriptFailure("GetTitleData", backend::BackendError::Transport("offline"));
    ASSERT_TRUE(ClickFeature("BtnRaffleCoupon"));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(PopUpText(), LotteryCouponManager::MSG_FETCH_FAILED);
}

TEST_F(LotteryCouponTest, TransportFailuresAreTriedFiveTimesTwoSecondsApart) {
    ASSERT_TRUE(EnterMenuAsBudi());
    SetDraw({1, 2, 3});
    ASSERT_TRUE(OpenScreen());
    localBackend()->ClearRequests();
    // The last argument repeats the failure, here once for each of the five tries.
    localBackend()->ScriptFailure("LotteryRollout", backend::BackendError::Transport("offline"), 5);
    ASSERT_TRUE(Click(Screen("PanelOpenCoupon/BtnOpen")));
    // Tries go out at about 0, 2, 4 and 6 s, so after 7 s four have been made and the fifth is
    // still to come. No message may appear before the last try has failed.
    RunFor(7.0);
    EXPECT_EQ(Calls("LotteryRollout"), 4) << "2 s apart";
    EXPECT_TRUE(PopUpText().empty());
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    EXPECT_EQ(Calls("LotteryRollout"), 5);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ConnectionError] , silahkan coba lagi.");
    // Still the full 30: keys are taken for an answered coupon, not for sending the request.
    EXPECT_EQ(Keys(), 30);
    EXPECT_FALSE(Manager()->onAnimation());
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();

    // Four failures and then the answer: the coupon opens.
    localBackend()->ScriptFailure("LotteryRollout", backend::BackendError::Transport("offline"), 4);
    // Queued behind the four failures, so it answers the fifth try, the last one allowed.
    localBackend()->ScriptReply("LotteryRollout", Coupon({1, 5, 6}, "lotto_1"));
    ASSERT_TRUE(OpenCoupon());
    // The requests were not cleared in between: five from the first round and five from this one.
    EXPECT_EQ(Calls("LotteryRollout"), 10);
    EXPECT_EQ(TextOf(Screen("PanelResultRaffle/TxtMatchCount")), "1");
    EXPECT_EQ(Keys(), 25);
}

TEST_F(LotteryCouponTest, RefusalsAndTooFewKeysChangeNothing) {
    ASSERT_TRUE(EnterMenuAsBudi());
    SetDraw({1, 2, 3});
    ASSERT_TRUE(OpenScreen());
    // The transport works here, but the envelope carries a refusal with code 500, so the server's
    // own text is shown instead of the connection error.
    localBackend()->ScriptReply("LotteryRollout", Envelope(500, "<b>boom</b>"));
    ASSERT_TRUE(Click(Screen("PanelOpenCoupon/BtnOpen")));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 100));
    // The server's text is escaped before display, so its tags appear as characters and do not
    // format the message.
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server : " + ui::RichText::Escape("<b>boom</b>"));
    EXPECT_EQ(Keys(), 30);
    EXPECT_FALSE(Manager()->onAnimation());
    EXPECT_TRUE(Shown(Screen("PanelOpenCoupon")));
    GlobalScriptScene::Instance->btnTutupPopUpPortrait->onClick.Invoke();

    // One key below the price of five. The shortage is found before anything is sent, so the
    // message is there right after the click and the call count stays at zero.
    SetKeys(4);
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(Screen("PanelOpenCoupon/BtnOpen")));
    EXPECT_EQ(PopUpText(), LotteryCouponManager::MSG_NO_KEYS);
    EXPECT_TRUE(RunUntil([] { return Find(Under("LotteryDetailInfo")) != nullptr; }, 30)) << "the information panel opens";
    EXPECT_EQ(Calls("LotteryRollout"), 0);
}

// Neither the draw nor the reply is scripted, so the local backend makes the coupon itself. Its
// digits are not fixed by the test, which compares the server's record with the client's copy
// instead.
TEST_F(LotteryCouponTest, TheServerChargesOneCouponPerDraw) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(OpenCoupon());
    const Json coupon = ServerData("lotteryData");
    EXPECT_EQ(coupon["serverTimestamp"], Manager()->currentDraw().timestamp);
    EXPECT_EQ(coupon["lotto"].get<std::vector<int>>(), DataCenter::playerInfo.lotteryData.lotto);
    EXPECT_EQ(Keys(), 25);
    // Called directly, past the screen, to reach the server's own rule: a second request for the
    // same draw must leave the stored digits and timestamp as they were.
    ASSERT_TRUE(CallFunction("LotteryRollout", Json()));
    EXPECT_EQ(ServerData("lotteryData"), coupon) << "a repeated call keeps the coupon";
}

} // namespace
