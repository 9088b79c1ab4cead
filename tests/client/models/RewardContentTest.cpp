/*
 * Runs reward lists, frame unlocks and leaderboard prize pictures and checks the balances, item
 * counts, quest progress and sprites that come out. Authored JSON is parsed into content records,
 * and in one test the record also travels through the catalogue and the main-thread queue before
 * its rewards are granted. The reward and unlock tests work on the global player state, so their
 * fixture wipes it before and after a test; the prize and conversion tests use local objects and
 * need no fixture.
 */
#include <gtest/gtest.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/TitleDataJson.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

class RewardContentTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Runs at both ends of a test, so leftovers from another suite can't change the sums here and
    // nothing granted here reaches the next test. Waiting queue work is dropped as well, since a
    // late callback could still touch the fresh state.
    static void Clear() {
        DataCenter::playerInfo = PlayerInfo();
        DataCenter::newbieQuestData = {};
        TemporaryData::delay_SaveNewbieQuest = 0;
        engine::MainThreadQueue::Main().Clear();
    }
    static RewardContent Reward(REWARD_TYPE type, const char* id, int amount) {
        RewardContent r;
        r.rewardType = type;
        r.itemID = id;
        r.itemAmount = amount;
        return r;
    }
    // Call this before granting rewards: it replaces the current quest, and progress is counted
    // against the quest in place when UpdateRewardValue runs.
    static void SilverTicketQuest(int require) {
        QuestDataUnit quest;
        quest.questGoal = QuestGoal{"COLLECT", "TS", require};
        DataCenter::newbieQuestData.Set("q_silver", quest);
        DataCenter::playerInfo.newbieQuest = PQuestNewbieData::InitialData("q_silver");
        // The save cooldown is running: progress is kept locally, nothing is sent.
        TemporaryData::delay_SaveNewbieQuest = 60;
    }
};

TEST_F(RewardContentTest, GrantsCurrenciesAndItemsInOrder) {
    PlayerInfo& player = DataCenter::playerInfo;
    // Non-zero starting values show that rewards add to what the player has: TG goes 2 + 5 = 7 and
    // the shield 1 + 1 = 2, while the brick starts from nothing and ends at 3.
    player.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 2, CHANGE_TYPE::SET, false);
    player.UpdateItemRemainingUse("islandShield", 1, CHANGE_TYPE::SET);

    QuestRewardContent bundle;
    bundle.rewardContent = {Reward(REWARD_TYPE::CURRENCY, "TG", 5), Reward(REWARD_TYPE::ITEM, "islandShield", 1),
                            Reward(REWARD_TYPE::CURRENCY, "MC", 250), Reward(REWARD_TYPE::ITEM, "islandBrick", 3),
                            Reward(REWARD_TYPE::CURRENCY, "3", 40)};
    bundle.UpdateRewardValue();

    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TG), 7);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::MC), 290);  // "3" is MC by number
    EXPECT_EQ(player.GetItemRemainingUse("islandShield"), 2);
    EXPECT_EQ(player.GetItemRemainingUse("islandBrick"), 3);
    EXPECT_EQ(player.playerCurrency.GetCurrencyValue(CURRENCY::TS), 0);
}

TEST_F(RewardContentTest, AnUnknownCurrencyCodeCountsAsSilverTicketsForTheNewbieQuest) {
    SilverTicketQuest(10);
    QuestRewardContent bundle;
    bundle.rewardContent = {Reward(REWARD_TYPE::CURRENCY, "GOLD", 4), Reward(REWARD_TYPE::CURRENCY, "TS", 3)};
    testing_support::LogCapture log;
    bundle.UpdateRewardValue();
    // The unknown code's 4 and the real TS entry's 3 meet in one balance, 4 + 3 = 7, and the quest
    // advances by the same 7 of its 10.
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TS), 7);
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.amount, 7);
    EXPECT_TRUE(log.Contains("GOLD"));
}

TEST_F(RewardContentTest, AGoldenTicketRewardLeavesTheSilverQuestAlone) {
    SilverTicketQuest(10);
    QuestRewardContent bundle;
    bundle.rewardContent = {Reward(REWARD_TYPE::CURRENCY, "TG", 4)};
    bundle.UpdateRewardValue();
    // The goal is TS, so 4 TG must not move it even though both are tickets paid through the same
    // currency path.
    EXPECT_EQ(DataCenter::playerInfo.newbieQuest.currentQuest.amount, 0);
}

TEST_F(RewardContentTest, LoadedThroughTheCatalogueFromItsAuthoredForm) {
    QuestRewardContent authored;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"rewardContent": [
        {"itemAmount": 5, "itemID": "TG", "rewardType": 0, "itemIcon": "icon_tg"},
        {"itemAmount": 1, "itemID": "islandShield", "rewardType": 1, "itemIcon": "icon_shield"}]})",
                                        authored, &error))
        << error;
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"rewardContent": [{"rewardType": 2}]})", authored, &error));
    EXPECT_NE(error.find("RewardContent.rewardType"), std::string::npos) << error;
    // The rejected type 2 record held a single entry, so a size of two proves that a failed parse
    // leaves the target as the first parse filled it.
    EXPECT_EQ(authored.rewardContent.size(), 2u);

    content::ContentCatalog catalog;
    catalog.RegisterDataAsset<QuestRewardContent>("rw_tier_2", authored);
    auto handle = catalog.LoadAssetAsync<QuestRewardContent>("rw_tier_2");
    // The load finishes through the main-thread queue, so the status is read after delivery, not
    // straight after the request.
    engine::MainThreadQueue::Main().Deliver();
    ASSERT_EQ(handle->Status(), engine::AsyncStatus::Succeeded);
    EXPECT_EQ(handle->Result()->rewardContent[1].itemIcon.key, "icon_shield");
    // Grant while the handle is still held; the record belongs to the load, and the release below
    // brings the live count to zero.
    handle->Result()->UpdateRewardValue();
    EXPECT_TRUE(catalog.Release(handle));
    EXPECT_EQ(catalog.LiveLoadCount(), 0u);

    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 5);
    EXPECT_EQ(DataCenter::playerInfo.GetItemRemainingUse("islandShield"), 1);
}

TEST_F(RewardContentTest, FrameUnlockByTierExperience) {
    struct Case {
        int requireUnlock;
        int tierExp;
        bool unlocked;
    };
    // The limit itself unlocks: 100 of 100 passes and 99 does not. A requirement of 0 is met even
    // by -5, so it can't be a plain "experience >= requirement" comparison.
    const Case cases[] = {{0, 0, true}, {100, 99, false}, {100, 100, true}, {100, 250, true}, {0, -5, true}};
    for (const Case& c : cases) {
        ItemProfileContent frame;
        frame.requireUnlock = c.requireUnlock;
        DataCenter::playerInfo.UpdateStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP, c.tierExp, CHANGE_TYPE::SET);
        EXPECT_EQ(frame.CheckUnlock(), c.unlocked) << c.requireUnlock << " / " << c.tierExp;
        // Passing the experience in must agree with the form that reads the player's stored
        // statistic.
        EXPECT_EQ(frame.CheckUnlock(c.tierExp), c.unlocked);
    }
}

TEST(LeaderboardPrize, PictureByRankRange) {
    LeaderboardPrizeContent prizes;
    // Rank 3 lies in both the second and third group. Both ends of a range count and the first
    // match in list order wins, so rank 3 gives silver and rank 4 gives bronze.
    prizes.prizeGroups = {PrizeGroup{1, 1, {"gold"}}, PrizeGroup{2, 3, {"silver"}}, PrizeGroup{3, 10, {"bronze"}}};
    struct Case {
        int rank;
        const char* sprite;  // null: none
    };
    const Case cases[] = {{1, "gold"}, {2, "silver"}, {3, "silver"}, {4, "bronze"}, {10, "bronze"},
                          {11, nullptr}, {0, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        const auto sprite = prizes.GetSpriteBasedRank(c.rank);
        if (c.sprite) {
            // ASSERT stops the test here, because the next line would read through an empty
            // optional.
            ASSERT_TRUE(sprite.has_value()) << c.rank;
            EXPECT_EQ(sprite->key, c.sprite);
        } else {
            EXPECT_FALSE(sprite.has_value()) << c.rank;
        }
    }
}

TEST(ContentAssets, AuthoredFormsConvert) {
    ItemProfileContent frame;
    AvatarProfileContent avatar;
    VoucherReward voucher;
    LeaderboardPrizeContent prizes;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"itemName": "Bingkai Emas", "itemInfo": "Tier Emas", "itemCode": 4,
        "itemIcon": "frame_4", "requireUnlock": 500, "requireInfo": "Capai tier Emas"})",
                                        frame, &error))
        << error;
    EXPECT_EQ(frame.itemIcon.key, "frame_4");
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"itemCode": 7, "itemIcon": "avatar_7"})", avatar, &error));
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"formName": "form_pulsa", "iconVoucher": "ic", "bannerVoucher": null})",
                                        voucher, &error));
    // A JSON null is accepted for an asset reference and leaves it empty; it is not a parse error.
    EXPECT_TRUE(voucher.bannerVoucher.IsEmpty());
    ASSERT_TRUE(jsonrecord::ParseRecord(
        R"({"maxRankCount": 10, "buttonIcon": "btn", "prizeGroups": [{"minRank": 1, "maxRank": 3, "prizeImage": "p"}]})",
        prizes, &error));
    EXPECT_EQ(prizes.GetSpriteBasedRank(2)->key, "p");
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"itemIcon": 4})", avatar, &error));
    EXPECT_NE(error.find("AvatarProfileContent.itemIcon"), std::string::npos) << error;
    // The number given as an icon was refused, so the key from the earlier successful parse is
    // still there.
    EXPECT_EQ(avatar.itemIcon.key, "avatar_7");
}

} // namespace
