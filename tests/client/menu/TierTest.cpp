// Player tiers on the local backend: the pop-up's three states, the page with
// its cards, an upgrade with its timing and reward, a refused upgrade and a
// tier list of one card.
#include <gtest/gtest.h>

#include "client/menu/tier/TierManager.hpp"
#include "client/menu/tier/TierPopupDisplayer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

// Opens the tier pop-up from the home screen and the tier page from the pop-up, then compares
// texts, bars and buttons with the player's tier and experience. Popup and Page turn short names
// into full scene paths, and the open helpers wait until the texts are filled in. Tier and
// experience live in the shared DataCenter, so SetTier is called before the pop-up is opened. The
// upgrade test also follows the server's data, the sound, the analytics events and the wallet over
// time.
class TierTest : public ProgressionFixture {
protected:
    // Without an argument this is the canvas itself; otherwise the name is added after a slash.
    static std::string Popup(const std::string& path = "") {
        return Under("CanvasTierPopup") + (path.empty() ? "" : "/" + path);
    }
    static std::string Page(const std::string& path = "") {
        return Under("CanvasTierPage") + (path.empty() ? "" : "/" + path);
    }
    bool OpenPopup() {
        if (!RunUntil([] { return Shown(std::string(kHome) + "/BtnTier"); }, 200)) return false;
        if (!Click(std::string(kHome) + "/BtnTier")) return false;
        // The canvas can be visible before its text is set, so both are waited for; otherwise a
        // test could read an empty text.
        return RunUntil([] { return Shown(Popup()); }, 100) && RunUntil([] { return !TextOf(Popup("Panel/TxtProgress")).empty(); }, 10);
    }
    bool OpenPage() {
        if (!OpenPopup() || !Click(Popup("Panel/BtnDetail"))) return false;
        return RunUntil([] { return Shown(Page()) && !TextOf(Page("TxtHeader")).empty(); }, 100);
    }
    static void SetTier(const char* tierId, int exp) {
        DataCenter::playerInfo.playerTierData.tierId = tierId;
        // SET makes the value the new total, so a table row does not build on the experience of
        // the one before.
        DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP, exp, CHANGE_TYPE::SET);
    }
    // A missing object gives -1, which no expected fill matches, so the check fails instead of the
    // test crashing.
    static float Fill(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<ui::Image>()->fillAmount() : -1.0f;
    }
    static void Yes() { GlobalScriptScene::Instance->btnYesPopUpPortrait->onClick.Invoke(); }
};

TEST_F(TierTest, ThePopUpShowsTheWayToTheNextTierTheUpgradeDueOrTheTop) {
    ASSERT_TRUE(EnterMenuAsBudi());
    struct Case {
        const char* tier;
        int exp;
        std::string text;
        float fill;
        bool dot;
    };
    // The first tier needs 100 experience: 40 leaves 60 to go and fills 0.4 of the bar. Exactly
    // 100 already makes the upgrade due, and 130 does not push the bar past 1. The second tier is
    // the top, so its bar is full but no dot asks for an upgrade.
    const Case cases[] = {{"tier_1", 40, "60 EXP menuju Silver", 0.4f, false},
                          {"tier_1", 100, "Naikan pangkatmu sekarang !!~", 1.0f, true},
                          {"tier_1", 130, "Naikan pangkatmu sekarang !!~", 1.0f, true},
                          {"tier_2", 130, "Pangkat sudah maksimal", 1.0f, false}};
    for (const Case& c : cases) {
        SetTier(c.tier, c.exp);
        ASSERT_TRUE(OpenPopup());
        EXPECT_EQ(TextOf(Popup("Panel/TxtProgress")), c.text) << c.tier << " " << c.exp;
        EXPECT_FLOAT_EQ(Fill(Popup("Panel/ProgressBar/Fill")), c.fill);
        EXPECT_EQ(Shown(Popup("Panel/BtnDetail/RedNotif")), c.dot);
        // Closed in each round so that the next opening shows the new tier and experience.
        ASSERT_TRUE(Click(Popup("Panel/BtnClose")));
        Step();
    }
}

TEST_F(TierTest, AnUpgradeSetsTheTierAtOnceAndPaysTheNewTiersRewardsAfterItsAnimation) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(TextOf(Page("TxtHeader")), "Bronze");
    EXPECT_TRUE(Shown(Page("BtnTingkatkan"))) << "exactly enough experience";
    // With the upgrade due, the button is shown and the progress text stays empty.
    EXPECT_EQ(TextOf(Page("TxtProgress")), "");
    EXPECT_TRUE(Shown(Page("TierList/Content/TierCard0/Highlight")));
    EXPECT_FALSE(Shown(Page("TierList/Content/TierCard1/Highlight")));
    const int golden = Wallet(CURRENCY::TG), coin = Wallet(CURRENCY::MC);

    ASSERT_TRUE(Click(Page("BtnTingkatkan")));
    EXPECT_EQ(PopUpText(), "Naikan pangkat sekarang ?");
    Yes();
    ASSERT_TRUE(RunUntil([] { return Shown(Under("CanvasTierUpgrade")); }, 300));
    EXPECT_EQ(DataCenter::playerInfo.playerTierData.tierId, "tier_2") << "set from the answer before the animation";
    // The upgrade needs the experience but does not spend it: the total is still 100.
    EXPECT_EQ(DataCenter::playerInfo.GetStatisticData("tierExp"), 100);
    EXPECT_EQ(ServerData("playerDataTier")["tierId"], "tier_2");
    EXPECT_EQ(EventCount("player_tier_tracker"), 1u);
    EXPECT_EQ(TextOf(Under("CanvasTierUpgrade/TxtNewTier")), "Silver");
    EXPECT_TRUE(Shown(Page("BtnTingkatkan"))) << "the page waits for the animation";

    // Times run from the moment the animation canvas appears. The sound is absent at 1.4 s and has
    // played once by 1.6 s, and another 1.8 s leads to 3.4 s, just before the reward pop-up is
    // due.
    RunFor(1.4);
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_tierUpgrade"), 0);
    RunFor(0.2);
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_tierUpgrade"), 1);
    RunFor(1.8);
    EXPECT_FALSE(Shown(Under("PopupTierReward")));
    ASSERT_TRUE(RunUntil([] { return Shown(Under("PopupTierReward")); }, 30)) << "3.5 s in";
    // The page and the pop-up are both brought up to date by the time the reward shows.
    EXPECT_EQ(TextOf(Page("TxtProgress")), "Pangkat sudah maksimal");
    EXPECT_FALSE(Shown(Page("BtnTingkatkan")));
    EXPECT_FALSE(Shown(Page("CurrentTierPanel")));
    EXPECT_EQ(TextOf(Popup("Panel/TxtProgress")), "Pangkat sudah maksimal") << "the pop-up too";
    size_t tierGains = 0;
    // Other sources can log the same event, so only those whose source is "Tier" are counted.
    // There are two, one for each currency of the reward, logged before the wallet changes.
    for (const auto& event : services::Analytics::DefaultInstance().EventsNamed("resource_change"))
        if (const auto* source = event.Find("source"); source && std::get<std::string>(source->value) == "Tier") ++tierGains;
    EXPECT_EQ(tierGains, 2u);
    EXPECT_EQ(Wallet(CURRENCY::TG), golden) << "granted when the pop-up closes";
    ASSERT_TRUE(Click(Under("PopupTierReward/Panel/BtnClose")));
    EXPECT_EQ(Wallet(CURRENCY::TG), golden + 2);
    EXPECT_EQ(Wallet(CURRENCY::MC), coin + 50);
    ASSERT_TRUE(Click(Under("CanvasTierUpgrade/BtnKembali")));
    RunFor(0.1);
    EXPECT_FALSE(Find(Under("CanvasTierUpgrade")));
    EXPECT_FALSE(CallFunction("UpgradeTier", Json())) << "nothing above the top";
}

// The tier is taken only from a successful answer, so a refusal leaves the data as it was and
// starts no animation.
TEST_F(TierTest, ARefusedUpgradeSaysWhyAndChangesNothing) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenPage());
    // Answers the upgrade call in place of the function itself; the code and message reappear in
    // the pop-up text.
    localBackend()->ScriptReply("UpgradeTier", Envelope(400, "EXP belum cukup"));
    ASSERT_TRUE(Click(Page("BtnTingkatkan")));
    Yes();
    ASSERT_TRUE(RunUntil([] { return PopUpText() == "Error Function[400] : EXP belum cukup"; }, 300));
    EXPECT_EQ(DataCenter::playerInfo.playerTierData.tierId, "tier_1");
    EXPECT_FALSE(Find(Under("CanvasTierUpgrade")));
}

TEST_F(TierTest, ATierListOfOneCardStaysAtTheStart) {
    ASSERT_TRUE(EnterMenuAsBudi());
    TierDataUnit only;
    only.nama = "Bronze";
    // With a single entry the player's tier is both the first and the top one, hence the text
    // about the highest rank.
    DataCenter::tierData = OrderedDict<TierDataUnit>{{"tier_1", only}};
    ASSERT_TRUE(OpenPage());
    EXPECT_EQ(TextOf(Page("TxtProgress")), "Pangkat sudah maksimal");
    auto* list = Find(Page("TierList"))->GetComponent<ui::ScrollRect>();
    // One card leaves no distance to scroll. Dividing its index by the card count less one would
    // be 0 / 0, so the position has to come out as a plain 0.
    EXPECT_FLOAT_EQ(list->horizontalNormalizedPosition(), 0.0f);
}

} // namespace
