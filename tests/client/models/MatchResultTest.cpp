/*
 * Checks the records of played matches: which row belongs to the player and which to the opponent,
 * how results and histories convert from JSON, and how the members of a history are ordered.
 * MatchResult and MatchhistoryDetail search different lists but must agree on the indexes, so one
 * table of cases drives both, with -1 for a row that does not exist. The calls without an id take
 * the player from DataCenter::playerInfo, which is shared by the whole process and therefore set
 * and cleared within the test.
 */
#include <gtest/gtest.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// The display name is derived from the id, so "me" becomes "name_me". Rank and score can be left
// out where the ids alone matter.
ResultPlayerData Row(const char* playerId, int rank = 0, int score = 0) {
    ResultPlayerData row;
    row.profile.PlayerId = playerId;
    row.profile.DisplayName = std::string("name_") + playerId;
    row.rank = rank;
    row.score = score;
    return row;
}

struct IndexCase {
    const char* name;
    std::vector<const char*> rows;
    int self;
    int opponent;
};

// The opponent is the first row other than the one taken as the player's own. In a, b, me that is
// index 0; in me, me the first row is the own one, which leaves index 1 for the opponent.
const IndexCase kIndexCases[] = {
    {"own row first", {"me", "rival"}, 0, 1},
    {"own row second", {"rival", "me"}, 1, 0},
    {"own row third of a rumble", {"a", "b", "me"}, 2, 0},
    {"first of two own rows", {"me", "me"}, 0, 1},
    {"no own row: pending, the first row stays the opponent", {"a", "b"}, -1, 0},
    {"one-row result of the player: no opponent", {"me"}, 0, -1},
    {"one row of someone else", {"a"}, -1, 0},
    {"no rows", {}, -1, -1},
};

TEST(MatchResultRecord, OwnAndOpponentRowIndexes) {
    for (const IndexCase& c : kIndexCases) {
        SCOPED_TRACE(c.name);
        MatchResult result;
        MatchhistoryDetail history;
        for (const char* id : c.rows) {
            result.result.push_back(Row(id));
            history.members.push_back(Row(id));
        }
        // 99 is not expected in any case, so an index that a call fails to write shows up.
        int self = 99, opponent = 99;
        result.GetResultIndex("me", self, opponent);
        EXPECT_EQ(self, c.self);
        EXPECT_EQ(opponent, c.opponent);
        // Set back to 99, or the second call could pass on the values left by the first.
        self = opponent = 99;
        history.GetResultIndexDuel("me", self, opponent);
        EXPECT_EQ(self, c.self);
        EXPECT_EQ(opponent, c.opponent);
    }
}

TEST(MatchResultRecord, TheSignedInPlayerIsFoundByHisAccountId) {
    DataCenter::playerInfo.playfabID = "ACC-42";
    MatchResult result;
    result.result = {Row("ACC-7"), Row("ACC-42")};
    int self = 0, opponent = 0;
    result.GetResultIndex(self, opponent);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(opponent, 0);

    MatchhistoryDetail history;
    history.members = {Row("ACC-42")};
    // The variables still hold 1 and 0 from the call above, so 0 and -1 show that both were
    // written again.
    history.GetResultIndexDuel(self, opponent);
    EXPECT_EQ(self, 0);
    EXPECT_EQ(opponent, -1);
    // Cleared so that later tests in this process do not find this account signed in.
    DataCenter::playerInfo.playfabID = {};
}

TEST(MatchResultRecord, ParsesTheRealtimeDatabaseOutcome) {
    MatchResult result;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({
        "result": [
          {"profile": {"AvatarUrl": "{\"FEM\":2,\"AVA\":-1}", "DisplayName": "Budi", "PlayerId": "P1"},
           "rank": 1, "reward": 500, "score": 1200, "mmr": 1010, "streak": 3, "status": "win"},
          {"profile": {"AvatarUrl": "", "DisplayName": "", "PlayerId": "P2"}, "rank": 2, "score": 900, "status": "lose"}],
        "capacity": 2, "match": true, "participant": 2, "token": "tok-9"})",
                                        result, &error))
        << error;
    ASSERT_EQ(result.result.size(), 2u);
    // The avatar is JSON inside a JSON string. It must stay text, with just the outer escaping
    // removed.
    EXPECT_EQ(result.result[0].profile.AvatarUrl, R"({"FEM":2,"AVA":-1})");
    EXPECT_EQ(result.result[0].streak, 3);
    EXPECT_EQ(ParseStatusMatch(result.result[0].status), STATUS_MATCH::win);
    // An empty name is replaced by "Anonim" when it is read through GetDisplayName.
    EXPECT_EQ(result.result[1].profile.GetDisplayName(), "Anonim");
    EXPECT_EQ(result.result[0].profile.GetDisplayName(), "Budi");
    EXPECT_TRUE(result.match);
    EXPECT_EQ(result.token, "tok-9");

    // A pending outcome: "match" false, rows still arriving.
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({"match": false, "token": "tok-9", "result": null})", result, &error));
    EXPECT_FALSE(result.match);
    // The record still held two rows from the parse above; a null list has to empty them, not
    // leave them standing.
    EXPECT_TRUE(result.result.empty());

    // Comparing the whole record as text shows a change to any serialised member, not just to the
    // rows.
    const std::string before = jsonrecord::ToJsonText(result);
    EXPECT_FALSE(jsonrecord::ParseRecord(R"({"result": [{"rank": "first"}]})", result, &error));
    EXPECT_NE(error.find("MatchResult.result"), std::string::npos) << error;
    EXPECT_NE(error.find("ResultPlayerData.rank"), std::string::npos) << error;
    EXPECT_EQ(jsonrecord::ToJsonText(result), before);
}

TEST(MatchHistoryRecord, ParsesHistoriesAndSortsMembersByRank) {
    MatchHistory history;
    std::string error;
    ASSERT_TRUE(jsonrecord::ParseRecord(R"({
        "profile": {"DisplayName": "Budi", "PlayerId": "P1"},
        "histories": [{"title": "Box Jump", "mode": "one-vs-many", "rewardPools": 3000, "participant": 3,
                       "capacity": 5, "status": "default", "score": 700, "timestamp": 1700000000123, "rank": 2,
                       "reward": 100,
                       "members": [{"profile": {"PlayerId": "P3"}, "rank": 3, "score": 100},
                                   {"profile": {"PlayerId": "P1"}, "rank": 1, "score": 900},
                                   {"profile": {"PlayerId": "P2"}, "rank": 2, "score": 500}]}]})",
                                        history, &error))
        << error;
    ASSERT_EQ(history.histories.size(), 1u);
    MatchhistoryDetail& detail = history.histories[0];
    EXPECT_EQ(detail.mode, CONSTANT_VARIABLE::MODE_RUMBLE);
    EXPECT_EQ(detail.status, CONSTANT_VARIABLE::STATUS_MATCH_DEFAULT);
    EXPECT_EQ(detail.timestamp, 1700000000123LL);
    // "default" matches a status constant but is no STATUS_MATCH value, so parsing it gives
    // nothing.
    EXPECT_EQ(ParseStatusMatch(detail.status), std::nullopt);

    // The members arrive with ranks 3, 1, 2 and are sorted in place, lowest first. P1 must move
    // along with rank 1, which shows that whole rows are moved.
    detail.SortMemberByRank();
    ASSERT_EQ(detail.members.size(), 3u);
    EXPECT_EQ(detail.members[0].rank, 1);
    EXPECT_EQ(detail.members[1].rank, 2);
    EXPECT_EQ(detail.members[2].rank, 3);
    EXPECT_EQ(detail.members[0].profile.PlayerId, "P1");

    testing_support::LogCapture log;
    detail.DebugAllMember();
    EXPECT_EQ(log.Count(" rank "), 3);
}

TEST(GameTimeAnalyticRecord, SerialisesAsTheMatchStatisticParameter) {
    GameTimeAnalytic time;
    time.clcTime = 61;
    // The text is compared exactly: no spaces, and clcTime as its single member.
    EXPECT_EQ(time.ToJsonText(), R"({"clcTime":61})");
}

} // namespace
