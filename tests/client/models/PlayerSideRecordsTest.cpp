// Daily reward, tier, shop, campaign, phone and costume rules.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/models/DataCenter.hpp"
#include "client/models/ItemBundleContentDailyReward.hpp"
#include "client/models/RunState.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Checks small rules in which a player's own record is compared with shared data in DataCenter:
// the reward calendar, tier table, shop and survey versions, and server time. Each test first sets
// the shared side, then asks the player's record, since the answers are worked out from both. The
// rules run without a backend, so resetting the static state before and after each test is all the
// fixture does.
class PlayerSideRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRunStateForTests(); }
    void TearDown() override { ResetRunStateForTests(); }
};

TEST_F(PlayerSideRecordsTest, DailyRewardClaimFollowsTheCalendarVersion) {
    DataCenter::dailyReward.currentVersion = 5;
    struct Case { int version; int dailyId; int days; bool claimed; bool reachMax; };
    // The calendar stands at version 5. A player version of 5 or more counts as claimed, and
    // CheckVersion gives the opposite answer. The maximum is reported just for an unclaimed day at
    // or past the last one: day 7 of 7 is true at version 4 but false at version 5.
    const Case cases[] = {
        {5, 3, 7, true, false}, {6, 7, 7, true, false}, {4, 3, 7, false, false},
        {4, 7, 7, false, true}, {4, 9, 7, false, true}, {5, 7, 7, true, false},
    };
    for (const auto& c : cases) {
        PlayerDailyReward reward{c.version, c.dailyId, false};
        EXPECT_EQ(reward.IsClaimed(), c.claimed) << c.version;
        EXPECT_EQ(reward.CheckVersion(), !c.claimed) << c.version;
        EXPECT_EQ(reward.IsReachMaxDaily(c.days), c.reachMax) << c.version << "/" << c.dailyId;
    }
    EXPECT_EQ(DataCenter::playerInfo.playerDailyReward, (PlayerDailyReward{0, 0, false}));
}

TEST_F(PlayerSideRecordsTest, DailyRewardUnitIsTheFirstOfItsDay) {
    DailyRewardModel model;
    model.dailyRewardList = {{1, "r1"}, {2, "r2a"}, {2, "r2b"}};
    model.dailyRewardListNewbie = {{3, "n3"}};
    // Day 2 is listed twice and the earlier entry wins. A day that isn't found gives a default
    // unit rather than an error.
    EXPECT_EQ(model.GetDailyReward(2).rewardId, "r2a");
    EXPECT_EQ(model.GetDailyReward(3), DailyRewardUnit{});  // the newbie list is not searched
    EXPECT_EQ(model.GetDailyReward(0), DailyRewardUnit{});
}

TEST_F(PlayerSideRecordsTest, TierUpgradeNeedsANextTierAndItsExperience) {
    DataCenter::tierData.Set("bronze", TierDataUnit{0, "Bronze", 0, "silver", "rw_b"});
    DataCenter::tierData.Set("silver", TierDataUnit{1, "Silver", 100, "gold", "rw_s"});
    DataCenter::tierData.Set("gold", TierDataUnit{2, "Gold", 300, "", "rw_g"});
    PlayerInfo& player = DataCenter::playerInfo;

    struct Case { const char* tier; int exp; int nextReq; bool upgradeable; };
    // The required experience is read from the next tier, not the current one: bronze asks for
    // silver's 100, so 99 isn't enough and 100 is. Gold has no next tier and gives -1, which means
    // "none" and must not be used as a threshold, or 100000 experience would pass it.
    const Case cases[] = {
        {"bronze", 99, 100, false}, {"bronze", 100, 100, true}, {"silver", 500, 300, true},
        {"gold", 100000, -1, false}, {"unknown", 100000, -1, false},
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        player.playerTierData.tierId = c.tier;
        // Experience isn't part of the tier record; the upgrade check takes it from the player's
        // tierExp statistic.
        player.UpdateStatisticData("tierExp", c.exp, CHANGE_TYPE::SET);
        EXPECT_EQ(player.playerTierData.GetNextTierReqExp(), c.nextReq) << c.tier;
        EXPECT_EQ(player.playerTierData.IsUpgradeableTier(), c.upgradeable) << c.tier;
    }
    EXPECT_TRUE(log.Contains("\"unknown\" is not in the tier table"));

    // A next tier that is missing from the table reads as the top.
    DataCenter::tierData.Set("gold", TierDataUnit{2, "Gold", 300, "platinum", ""});
    player.playerTierData.tierId = "gold";
    EXPECT_EQ(player.playerTierData.GetNextTierReqExp(), -1);
}

TEST_F(PlayerSideRecordsTest, ShopAndCampaignChecks) {
    DataCenter::shopData.starterPackVersion = 3;
    PlayerDataShop shop;
    shop.starterPackVersion = 2;
    EXPECT_FALSE(shop.IsPurchasedStarterPack());
    shop.starterPackVersion = 3;
    EXPECT_TRUE(shop.IsPurchasedStarterPack());
    shop.survey = {"s1", "S2"};
    EXPECT_TRUE(shop.IsCompletedSurvey("S2"));
    EXPECT_FALSE(shop.IsCompletedSurvey("s2"));

    DataCenter::surveyList.surveyPollfish.surveyVersion = 4;
    DataCenter::surveyList.surveyPollfish.surveyQuota = 6;
    // With equal versions the quota of 1 is left as it is. Once the player's version falls behind,
    // 3 against 4, the check takes over both the version and the full quota of 6.
    shop.surveyPollfishVersion = 4;
    shop.surveyPollfishQuota = 1;
    shop.CheckSurvePollfishVersion();
    EXPECT_EQ(shop.surveyPollfishQuota, 1);
    shop.surveyPollfishVersion = 3;
    shop.CheckSurvePollfishVersion();
    EXPECT_EQ(shop.surveyPollfishVersion, 4);
    EXPECT_EQ(shop.surveyPollfishQuota, 6);

    PlayerRewardedCampaign campaigns;
    EXPECT_FALSE(campaigns.IsContainCampaignId("c1"));
    campaigns.listCampaignId = {"c1"};
    EXPECT_TRUE(campaigns.IsContainCampaignId("c1"));
}

TEST_F(PlayerSideRecordsTest, PhoneChangeDurationCountsFromTheRequestDate) {
    DataCenter::configVariable = ConfigVariable{};
    DataCenter::configVariable->phoneChangeDuration = 3;
    DataCenter::serverTime = engine::DateTime(2024, 5, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    PhoneData phone;
    // updateDate is in seconds, so 86400 is one day.
    const int64_t now = TemporaryData::Date2Timestamp(DataCenter::serverTime);

    phone.updateDate = now - 86400;  // asked yesterday: two days left
    EXPECT_EQ(phone.GetDuration(), engine::TimeSpan::FromDays(2));
    // The time left is request date plus 3 days minus server time: -4 + 3 = -1 day. It isn't cut
    // off at zero, so a negative span means the wait is over.
    phone.updateDate = now - 4 * 86400;
    EXPECT_EQ(phone.GetDuration(), -engine::TimeSpan::FromDays(1));
    // A date of 0 counts from the start of 1970, so a player who never asked gets a span of many
    // thousand days in the past and isn't held up.
    phone.updateDate = 0;
    EXPECT_EQ(phone.GetDuration(), engine::DateTime(1970, 1, 4) - DataCenter::serverTime);
    EXPECT_LT(phone.GetDuration().TotalDays(), -19000);
}

TEST_F(PlayerSideRecordsTest, OwnPicturesPreferTheUploadedPhoto) {
    PlayerCostumeProfileObject own;
    content::SpriteRef frame{"shown_frame"};
    content::TextureRef avatar{"shown_avatar"};
    // The arguments are changed in place, and with no picture loaded they keep their old keys, so
    // what is on screen isn't blanked.
    own.SetAvatarFrameSelf(&frame, &avatar);  // nothing loaded: both keep what they show
    EXPECT_EQ(frame.key, "shown_frame");
    EXPECT_EQ(avatar.key, "shown_avatar");

    auto frameAsset = std::make_shared<ItemProfileContent>();
    frameAsset->itemIcon.key = "frame_icon_3";
    auto avatarAsset = std::make_shared<AvatarProfileContent>();
    avatarAsset->itemIcon.key = "avatar_pic_5";
    own.profileFrame = frameAsset;
    own.profileAvatar = avatarAsset;
    own.SetAvatarFrameSelf(&frame, &avatar);
    EXPECT_EQ(frame.key, "frame_icon_3");
    EXPECT_EQ(avatar.key, "avatar_pic_5");

    DataCenter::playerInfo.pictureThumbnail.key = "uploaded_photo";
    // The avatar asset is still loaded, but the uploaded photo takes precedence over it. Passing
    // null for the frame is allowed and updates the avatar alone.
    own.SetAvatarFrameSelf(nullptr, &avatar);
    EXPECT_EQ(avatar.key, "uploaded_photo");
}

TEST_F(PlayerSideRecordsTest, CostumeAndPunishmentResetToZero) {
    PlayerCostumeProfile costume{4, -1};
    costume.InitialValue();
    EXPECT_EQ(costume, PlayerCostumeProfile{});
    PunishmentData punishment{10, 20};
    punishment.InitialValue();
    EXPECT_EQ(punishment, PunishmentData{});
}

} // namespace
