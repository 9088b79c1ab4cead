// Every player record parses from its backend JSON and writes back in key
// order; absent or null members read as zero; a malformed text or a member of
// the wrong type fails naming the record and key, and changes nothing.
#include <string>

#include <gtest/gtest.h>

#include "client/models/PlayerRecordsJson.hpp"

namespace {

// Checks the JSON mapping of the player records through two calls, ParseRecord and ToJsonText.
// Good input goes through Parse, which starts from a value-initialised record and reports the
// parser's error text on failure; ExpectRoundTrip builds on it and compares the written text with
// the input. Bad input is given to ParseRecord directly, with a record that already holds values,
// so that a partly applied parse would show. The records are local to each test, so the order of
// the tests doesn't matter.
template <class T>
T Parse(const char* text) {
    T record{};
    std::string error;
    EXPECT_TRUE(jsonrecord::ParseRecord(text, record, &error)) << error;
    return record;
}

// Parsing and writing back gives the same text, keys in the same order.
template <class T>
void ExpectRoundTrip(const char* text) {
    const T record = Parse<T>(text);
    // The expected text passes through Json as well, so spacing in the literal has no effect,
    // while a key that is missing, added or moved makes the texts differ.
    EXPECT_EQ(jsonrecord::ToJsonText(record), Json::parse(text).dump()) << text;
}

TEST(PlayerRecordsJsonTest, SavedAndServerRecordsRoundTripInKeyOrder) {
    ExpectRoundTrip<PQuestNewbieData>(R"({"questClearList":["q1","q2"],"currentQuest":{"questID":"q3","amount":2}})");
    ExpectRoundTrip<PlayerOnBoarding>(R"({"checkPoint":["checkPoint1"],"isAllComplete":true,"isInitIsland":false})");
    ExpectRoundTrip<PlayerDailyReward>(R"({"currentVersion":5,"dailyId":3,"isClaimedBonusAds":true})");
    ExpectRoundTrip<DailyRewardModel>(
        R"({"startColumnCount":3,"incrementalColumnCount":1,"currentVersion":9,"nextResetTime":1714608000,)"
        R"("dailyRewardList":[{"dailyId":1,"rewardId":"d1"}],"dailyRewardListNewbie":[{"dailyId":1,"rewardId":"n1"}]})");
    ExpectRoundTrip<ItemBundleContentDailyReward>(
        R"({"itemId":"TS","itemType":"currency","itemAmount":5,"bonusAds":{"itemId":"islandBrick","itemType":"item","itemAmount":1}})");
    ExpectRoundTrip<PlayerRewardedCampaign>(R"({"listCampaignId":["c1","c2"]})");
    ExpectRoundTrip<PlayerDataShop>(
        R"({"starterPackVersion":1,"surveyPollfishVersion":2,"surveyPollfishQuota":3,"surveyVersion":4,"survey":["s1"]})");
    ExpectRoundTrip<PlayerDataTier>(R"({"tierId":"silver"})");
    ExpectRoundTrip<TierDataUnit>(R"({"index":1,"nama":"Perak","expRequire":100,"nextTier":"gold","rewardId":"rw"})");
    ExpectRoundTrip<PunishmentData>(R"({"blockDurationIGN":1714608000,"blockDurationProfPic":0})");
    ExpectRoundTrip<PhoneData>(R"({"crrNumber":"0812","newNumber":"0813","onRequestChange":true,"updateDate":1714608000})");
    // A negative costume number survives the trip; -1 is not turned into 0.
    ExpectRoundTrip<PlayerCostumeProfile>(R"({"FEM":3,"AVA":-1})");
    // The millisecond timestamp 1714608000000 is far above 2147483647, the largest 32-bit signed
    // value, so the member has to be 64 bits wide.
    ExpectRoundTrip<LotteryPlayerData>(R"({"lotto":[1,2,3,4],"redeemAt":0,"serverTimestamp":1714608000000})");
    ExpectRoundTrip<GameTaskVersionModel>(
        R"({"version":2,"nextResetTime":1714608000,"gameTaskList":[{"gameId":"g2","taskCategory":"hard"},)"
        R"({"gameId":"g1","taskCategory":"easy"}],"rewardAllClear":"allClear"})");
    // The games are given as g2 before g1 and t1 appears twice, so a sorted map or a set behind
    // taskList would change the text and fail here.
    ExpectRoundTrip<PlayerGameTask>(
        R"({"TaskProgress":{"gameId":"g1","taskId":"t1","goal":{"questType":"TIMER","itemID":"x","requireComplete":3},)"
        R"("currentProgress":1},"currentVerison":2,"taskList":{"g2":["t9"],"g1":["t1","t1"]},)"
        R"("claimedCategoryReward":["easy"],"isClaimFinalReward":false})");
    ExpectRoundTrip<GameContext>(R"({"eventId":"e1","lobbyId":"l1"})");
}

// The keys are out of alphabetical order on purpose: qZ before qA, hard before easy, t9 before t2.
// A container that sorts its keys would swap each pair.
TEST(PlayerRecordsJsonTest, QuestChainsAndMissionRowsKeepTheirOrder) {
    OrderedDict<QuestDataUnit> chain;
    const char* quests =
        R"({"qZ":{"nextQuestID":"qA","questName":"Main","rewardID":"r1","gapCounterLimit":0,)"
        R"("questGoal":{"questType":"COLLECT","itemID":"TS","requireComplete":5}},)"
        R"("qA":{"nextQuestID":"","questName":"Slot","rewardID":"r2","gapCounterLimit":1,)"
        R"("questGoal":{"questType":"ACTION","itemID":"playMatch","requireComplete":1}}})";
    // The error pointer may be left out when the caller needs just the result.
    ASSERT_TRUE(jsonrecord::ParseRecord(quests, chain));
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain.at(0).first, "qZ");  // the first key is where a new player starts
    EXPECT_EQ(chain.at(1).second.questGoal.itemID, "playMatch");
    EXPECT_EQ(Json(chain).dump(), Json::parse(quests).dump());

    const char* model =
        R"({"gameTaskId":"g1","rewardIdAllClear":"rc","gameName":"Box Jump","assetId":"a1","taskList":)"
        R"({"hard":{"t9":{"nextQuestID":"","questName":"Nine","rewardID":"","gapCounterLimit":0,)"
        R"("questGoal":{"questType":"TIMER","itemID":"survive","requireComplete":30}},)"
        R"("t2":{"nextQuestID":"","questName":"Two","rewardID":"","gapCounterLimit":0,)"
        R"("questGoal":{"questType":"ACTION","itemID":"jump","requireComplete":5}}},"easy":{}}})";
    const GameTaskModel parsed = Parse<GameTaskModel>(model);
    ASSERT_EQ(parsed.taskList.size(), 2u);
    EXPECT_EQ(parsed.taskList.at(0).first, "hard");
    EXPECT_EQ(parsed.taskList.at(0).second.at(0).first, "t9");
    // Order is kept at both levels, for the categories and for the tasks within one category.
    EXPECT_EQ(parsed.taskList.at(0).second.at(1).first, "t2");
    EXPECT_EQ(jsonrecord::ToJsonText(parsed), Json::parse(model).dump());
}

// A null nested record reads as its default value, and a null optional such as TaskProgress stays
// empty. A costume with FEM alone gives {2, 0}, and the text "null" in place of a whole record
// gives a default record instead of an error.
TEST(PlayerRecordsJsonTest, AbsentAndNullMembersReadAsZero) {
    const auto quest = Parse<PQuestNewbieData>(R"({"currentQuest":null})");
    EXPECT_TRUE(quest.questClearList.empty());
    EXPECT_EQ(quest.currentQuest, PQuestNewbieOnProgress{});

    const auto task = Parse<PlayerGameTask>(R"({"TaskProgress":null,"currentVerison":3})");
    EXPECT_FALSE(task.TaskProgress.has_value());
    EXPECT_EQ(task.currentVerison, 3);
    EXPECT_TRUE(task.taskList.empty());

    EXPECT_EQ(Parse<PhoneData>("{}"), PhoneData{});
    EXPECT_EQ(Parse<PlayerCostumeProfile>(R"({"FEM":2})"), (PlayerCostumeProfile{2, 0}));
    EXPECT_EQ(Parse<PlayerDataShop>("null"), PlayerDataShop{});
}

TEST(PlayerRecordsJsonTest, MalformedOrMistypedTextFailsAndKeepsTheRecord) {
    struct Case { const char* text; const char* mentions; };
    // Each text is paired with what its error must contain. The name is that of the innermost
    // record whose member failed: a bad amount is reported under PQuestNewbieOnProgress, but a
    // currentQuest that isn't an object at all is reported under PQuestNewbieData. Broken or empty
    // text never reaches a record and is reported as invalid JSON.
    const Case cases[] = {
        {R"({"questClearList":["q1"],"currentQuest":{"questID":"q1","amount":"two"}})", "PQuestNewbieOnProgress.amount"},
        {R"({"questClearList":"q1"})", "PQuestNewbieData.questClearList"},
        {R"({"questClearList":[1]})", "PQuestNewbieData.questClearList"},
        {R"({"currentQuest":[]})", "PQuestNewbieData.currentQuest"},
        {R"([1,2])", "PQuestNewbieData"},
        {R"({"questClearList":[)", "invalid JSON"},
        {"", "invalid JSON"},
    };
    for (const auto& c : cases) {
        // The record gets values that differ from its defaults, so both a partial write and a
        // reset to defaults would be noticed.
        PQuestNewbieData record = PQuestNewbieData::InitialData("keep");
        record.questClearList = {"q0"};
        const PQuestNewbieData before = record;
        std::string error;
        EXPECT_FALSE(jsonrecord::ParseRecord(c.text, record, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(record, before);
    }

    PlayerGameTask task;
    task.currentVerison = 7;
    std::string error;
    // currentVerison is valid and comes before the faulty taskList, yet it must stay 7: a failed
    // parse gives up the members already read as well. The message also names the map key g1,
    // which tells which game's entry was wrong.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"currentVerison":1,"taskList":{"g1":"t1"}})", task, &error));
    EXPECT_NE(error.find("PlayerGameTask.taskList"), std::string::npos) << error;
    EXPECT_NE(error.find("g1"), std::string::npos) << error;
    EXPECT_EQ(task.currentVerison, 7);

    DailyRewardModel daily;
    daily.currentVersion = 4;
    // The fault sits in a list element, so the error names the element's type, DailyRewardUnit,
    // while the outer record keeps its version 4 instead of taking 5.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"currentVersion":5,"dailyRewardList":[{"dailyId":"x"}]})", daily, &error));
    EXPECT_NE(error.find("DailyRewardUnit.dailyId"), std::string::npos) << error;
    EXPECT_EQ(daily.currentVersion, 4);
}

// The three lists are optional, unlike most lists of the other records: a list the reply leaves
// out stays unset, and an empty array gives a list that is set but has no entries. The member is
// called friend_ because friend is a C++ keyword; its JSON key has no underscore.
TEST(PlayerRecordsJsonTest, FriendListReplyKeepsAbsentListsApart) {
    const auto reply = Parse<FriendRequestData>(
        R"({"code":200,"message":"ok","detail":{"friendsList":{"friend":[{"name":"Budi","playfabId":"B1","state":"friend"}],"request":[]}}})");
    EXPECT_EQ(reply.code, 200);
    ASSERT_TRUE(reply.detail.friendsList.friend_.has_value());
    EXPECT_EQ(reply.detail.friendsList.friend_->at(0), (FriendInfo{"Budi", "B1", "friend"}));
    EXPECT_FALSE(reply.detail.friendsList.pending.has_value());
    ASSERT_TRUE(reply.detail.friendsList.request.has_value());
    EXPECT_TRUE(reply.detail.friendsList.request->empty());
    // Writing keeps the difference too: pending was absent and is left out, while the empty
    // request list is written as [].
    EXPECT_EQ(jsonrecord::ToJsonText(reply.detail.friendsList),
              R"({"friend":[{"name":"Budi","playfabId":"B1","state":"friend"}],"request":[]})");

    FriendRequestData kept;
    kept.code = 1;
    std::string error;
    // An object where the array belongs fails three levels down, and the valid code of 200 is
    // still not taken over.
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"code":200,"detail":{"friendsList":{"friend":{}}}})", kept, &error));
    EXPECT_NE(error.find("FriendCategoryList.friend"), std::string::npos) << error;
    EXPECT_EQ(kept.code, 1);
}

TEST(PlayerRecordsJsonTest, ChallengeListReplyParses) {
    const char* text =
        R"({"code":200,"message":"","detail":[{"titleId":"ev1","propertyId":"p1","lobbyId":"L1",)"
        R"("profile":{"AvatarUrl":"{\"FEM\":1,\"AVA\":2}","DisplayName":"Sari","PlayerId":"S1"},)"
        R"("title":"Box Jump","cost":2,"reward":100,"status":"pending","host":true,"played":false,)"
        R"("timestamp":1714608000123}]})";
    const auto reply = Parse<MatchChallengeRespon>(text);
    ASSERT_EQ(reply.detail.size(), 1u);
    const MatchChallenge& challenge = reply.detail[0];
    EXPECT_EQ(challenge.lobbyId, "L1");
    EXPECT_EQ(challenge.profile.DisplayName, "Sari");
    // The last digits check that the milliseconds are kept exactly and not rounded to seconds.
    EXPECT_EQ(challenge.timestamp, 1714608000123);
    EXPECT_TRUE(challenge.host);
    EXPECT_EQ(jsonrecord::ToJsonText(reply), Json::parse(text).dump());

    // AvatarUrl doesn't hold an address here but a costume record as escaped JSON text. The first
    // parse leaves it a plain string, so it takes a second parse to get the numbers.
    const auto costume = Parse<PlayerCostumeProfile>(challenge.profile.AvatarUrl.c_str());
    EXPECT_EQ(costume, (PlayerCostumeProfile{1, 2}));
}

} // namespace
