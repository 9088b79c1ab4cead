/*
 * Plays matches against a local backend and checks what the server charges, decides and reports. A
 * case signs in, asks for a gameplay token, registers a score with it, then lets the engine run
 * until the delayed outcome reaches the realtime writer. That order matters, because a token
 * belongs to the signed-in player and the outcome comes later than the reply to the registration.
 * The fixture collects the written outcomes in one shared list, and the cases steer the server's
 * choices through its match settings before they register. The last case does the same on the demo
 * content, without the small title used by the others.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/Time.hpp"
#include "tests/platform/backend_local/LocalFunctionsFixture.hpp"
#include "tests/platform/storage/TempDir.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace backend;

// A content folder of its own, so the tiers and wallets the cases need stay put.
const char* kTitleData = R"({
  "eventScheduleContent": "{\"allEventList\":[{\"eventID\":\"evA\",\"gameID\":\"g\",\"eventPropertyRefId\":\"tiersA\",\"leaderboardID\":\"lb_evA\"},{\"eventId\":\"evB\",\"gameID\":\"g\",\"eventPropertyRefId\":\"tiersB\"}]}",
  "tiersA": "{\"propertyData\":[{\"propertyId\":\"duel\",\"propertyType\":\"DUEL\",\"isActive\":true,\"prizePool\":1000,\"lotteryKey\":2,\"ticketCost\":{\"TG\":2,\"TP\":2}},{\"propertyId\":\"rumble\",\"propertyType\":\"RUMBLE\",\"isActive\":true,\"prizePool\":900,\"ticketCost\":{\"TG\":1,\"TP\":1}},{\"propertyId\":\"odd\",\"propertyType\":\"PRACTICE\",\"isActive\":true,\"prizePool\":100,\"ticketCost\":{\"TG\":1,\"TP\":1}},{\"propertyId\":\"closed\",\"propertyType\":\"DUEL\",\"isActive\":false,\"ticketCost\":{\"TG\":1,\"TP\":1}}]}",
  "tiersB": "{\"propertyData\":[{\"propertyId\":\"duel\",\"propertyType\":\"DUEL\",\"isActive\":true,\"prizePool\":10,\"ticketCost\":{\"TG\":1,\"TP\":1}}]}",
  "lotteryConfig": "{\"holdLimit\":30}"
})";

// The wallets are sized for the edges. Ayu's 1 TP pays for the rumble at 1 but not for the duel at
// 2, and her 29 lottery keys sit just under the hold limit of 30. Rina has no avatar, so she must
// not turn up as an opponent, and one of Ayu's friends names an account that is not in this list.
const char* kPlayers = R"({
  "players": [
    {"playFabId": "AYU0000000000001", "credentials": {"custom": ["AYU"]},
     "profile": {"displayName": "Ayu", "avatarUrl": "{\"FEM\":1,\"AVA\":-1}"},
     "virtualCurrency": {"TG": 5, "TP": 1, "MC": 100}, "statistics": {"lotteryKey": 29},
     "friends": ["SARI000000000002", "GONE000000000009"]},
    {"playFabId": "SARI000000000002", "credentials": {"custom": ["SARI"]},
     "profile": {"displayName": "Sari", "avatarUrl": "{\"FEM\":2,\"AVA\":5}"}, "virtualCurrency": {"TG": 1}},
    {"playFabId": "TONO000000000003", "credentials": {"custom": ["TONO"]},
     "profile": {"displayName": "Tono", "avatarUrl": "{\"FEM\":0,\"AVA\":1}"}},
    {"playFabId": "RINA000000000004", "credentials": {"custom": ["RINA"]}, "profile": {"displayName": "Rina"}}
  ]
})";

// The three scores of evA differ from each other and from the default 7, so an opponent's score
// shows which list it was drawn from.
const char* kMatches = R"({"recentScores": {"evA": [111, 222, 333]}, "defaultRecentScores": [7]})";

// One realtime write with the engine time at which it arrived, so a case can measure how long the
// outcome took after the registration.
struct Written {
    std::string path;
    Json value;
    double at = 0;
};

class MatchFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    // The recent scores are put in place before the backend opens. The writer captures this
    // fixture, so the backend must not outlive it.
    MatchFunctionsTest() {
        Write("matches.json", kMatches);
        OpenWith(kTitleData, kPlayers, R"({"catalogs": {}})",
                 {.realtimeWriter = [this](const std::string& path, const std::string& raw) {
                     // The time is taken inside the writer and not when a test looks at the list,
                     // so the measured delay does not depend on when the test resumes.
                     written_.push_back({path, Json::parse(raw), engine::Time::realtimeSinceStartup()});
                 }});
    }
    // The backend goes first: its writer fills written_.
    ~MatchFunctionsTest() override { backend_.reset(); }

    // Gets a token and expects the request to succeed. The defaults ask for evA's duel paid in TG,
    // which costs 2. If the detail holds no token the result is an empty string, and the failed
    // code check above it has already reported why.
    std::string Token(const std::string& propertyId = "duel", const std::string& currency = "TG",
                      const std::string& eventId = "evA") {
        Json reply = Call("GenerateGameplayToken",
                          {{"titleId", eventId}, {"propertyId", propertyId}, {"currencyId", currency}, {"mode", "matchmaking"}});
        EXPECT_EQ(reply["code"], 200) << reply.dump();
        return reply["detail"].value("token", "");
    }

    // Returns the whole reply and checks nothing itself, so the same helper serves accepted and
    // refused registrations.
    Json Register(const std::string& token, int score) { return Call("RegisterMatch", {{"score", score}, {"token", token}}); }

    // The outcome written for the signed-in player, once the server has decided.
    Json Outcome() {
        // The wait ends as soon as anything has been written. If nothing arrives within the limit,
        // the check fails and an empty value is returned, because back() on an empty vector is
        // undefined.
        EXPECT_TRUE(RunUntil([&] { return !written_.empty(); }, 60 * 10));
        if (written_.empty()) return Json();
        EXPECT_EQ(written_.back().path, "client/result/" + backend_->PlayFabId());
        return written_.back().value;
    }

    // Filled by the backend's writer. A case that plays several matches must clear it before the
    // next one, or Outcome() returns at once with the previous match's result.
    std::vector<Written> written_;
};

TEST_F(MatchFunctionsTest, TokenRequestsThatCannotBePaidOrNamedAreRefused) {
    SignIn("AYU");
    struct Case {
        Json parameter;
        int code;
        std::string message;
    };
    // The first row fails on price, since the duel asks for 2 TP and Ayu holds 1. The others spoil
    // one part of a valid request: an unknown event, an unknown tier, an inactive tier, a currency
    // or mode that is not accepted, a missing propertyId, and an array where an object belongs.
    const Case cases[] = {
        {{{"titleId", "evA"}, {"propertyId", "duel"}, {"currencyId", "TP"}, {"mode", "matchmaking"}}, 400, "Tiket kamu tidak cukup"},
        {{{"titleId", "evX"}, {"propertyId", "duel"}, {"currencyId", "TG"}, {"mode", "matchmaking"}}, 404, "Event tidak ditemukan"},
        {{{"titleId", "evA"}, {"propertyId", "none"}, {"currencyId", "TG"}, {"mode", "matchmaking"}}, 404, "Pertandingan tidak ditemukan"},
        {{{"titleId", "evA"}, {"propertyId", "closed"}, {"currencyId", "TG"}, {"mode", "matchmaking"}}, 400, "Pertandingan belum dibuka"},
        {{{"titleId", "evA"}, {"propertyId", "duel"}, {"currencyId", "TS"}, {"mode", "matchmaking"}}, 400, "Jenis tiket tidak valid"},
        {{{"titleId", "evA"}, {"propertyId", "duel"}, {"currencyId", "TG"}, {"mode", "practice"}}, 400, "Mode permainan tidak valid"},
        {{{"titleId", "evA"}, {"currencyId", "TG"}, {"mode", "matchmaking"}}, 400, "Parameter tidak lengkap"},
        {Json::array(), 400, "Parameter tidak lengkap"},
    };
    for (const Case& c : cases) {
        Json reply = Call("GenerateGameplayToken", c.parameter);
        EXPECT_EQ(reply["code"], c.code) << c.parameter.dump();
        EXPECT_EQ(reply["message"], c.message) << c.parameter.dump();
        // A refusal must not hand out a token next to its error message.
        EXPECT_FALSE(reply["detail"].contains("token"));
    }
    // Exactly the price in the wallet is enough.
    EXPECT_EQ(Token("rumble", "TP").size(), 32u);
}

TEST_F(MatchFunctionsTest, RegistrationSpendsTheTicketOnceAndTheOutcomeFollowsAfterTheDelay) {
    SignIn("AYU");
    // With the opponent fixed at 100, a score of 250 is a certain win and the expected figures
    // below can be exact.
    backend_->MatchSettings().opponentScore = 100;
    const std::string token = Token();
    EXPECT_EQ(Balance("TG"), 5);  // a token spends nothing

    // Taken before the call, so the measured delay can only come out slightly too long, never too
    // short.
    const double registeredAt = engine::Time::realtimeSinceStartup();
    Json reply = Register(token, 250);
    EXPECT_EQ(reply["code"], 200) << reply.dump();
    EXPECT_EQ(reply["detail"]["score"], 250);
    // The duel's price of 2 comes off at registration: 5 - 2 = 3.
    EXPECT_EQ(Balance("TG"), 3);
    EXPECT_EQ(Balance("MC"), 1100);  // the prize is the server's at once
    // The reply and the prize come before the outcome, so nothing may have been written yet.
    EXPECT_TRUE(written_.empty());

    Json outcome = Outcome();
    // This case leaves the delay setting alone, so it pins the default of 2 seconds. The extra 0.2
    // leaves room for the call and the engine's steps.
    EXPECT_GE(written_.back().at - registeredAt, 2.0);
    EXPECT_LT(written_.back().at - registeredAt, 2.2);
    EXPECT_EQ(outcome["token"], token);
    EXPECT_EQ(outcome["match"], true);
    EXPECT_EQ(outcome["capacity"], 2);
    EXPECT_EQ(outcome["participant"], 2);
    ASSERT_EQ(outcome["result"].size(), 2u);
    // The winner is listed first, which lets this case use fixed positions.
    const Json& own = outcome["result"][0];
    EXPECT_EQ(own["profile"]["PlayerId"], "AYU0000000000001");
    EXPECT_EQ(own["profile"]["DisplayName"], "Ayu");
    // The avatar is JSON kept as text, and it must arrive as that same text, not as a parsed
    // object.
    EXPECT_EQ(own["profile"]["AvatarUrl"], R"({"FEM":1,"AVA":-1})");
    EXPECT_EQ(own["status"], "win");
    EXPECT_EQ(own["reward"], 1000);
    EXPECT_EQ(own["rank"], 1);
    EXPECT_EQ(own["score"], 250);
    const Json& opponent = outcome["result"][1];
    EXPECT_EQ(opponent["score"], 100);
    EXPECT_EQ(opponent["status"], "lose");
    EXPECT_EQ(opponent["reward"], 0);
    // A demo player who shows a name and an avatar; never one without.
    EXPECT_TRUE(opponent["profile"]["DisplayName"] == "Sari" || opponent["profile"]["DisplayName"] == "Tono");

    // The same token again is refused and spends nothing.
    Json replay = Register(token, 250);
    EXPECT_EQ(replay["code"], 400);
    EXPECT_EQ(replay["message"], "Token pertandingan tidak dikenal atau sudah dipakai");
    // Ayu already had 100 + 1000 MC. A second win paid for the same token would have made it 2100.
    EXPECT_EQ(Balance("MC"), 1100);
    // A token that was never issued gets the same code as one already used.
    EXPECT_EQ(Register("feedface", 10)["code"], 400);
}

// Three duels are played on evB because its duel costs 1 TG. At evA's price of 2 they would need 6
// TG, and Ayu has 5.
TEST_F(MatchFunctionsTest, DuelOutcomeFollowsTheScores) {
    SignIn("AYU");
    struct Case {
        int own;
        int opponent;
        const char* status;
        int reward;
        int rank;
    };
    // The rewards are written for a pool of 1000 and divided by 100 below, so a win expects 10 and
    // a draw half the pool, 5. On a draw the player still has rank 1.
    for (const Case& c : {Case{300, 299, "win", 1000, 1}, Case{10, 11, "lose", 0, 2}, Case{50, 50, "draw", 500, 1}}) {
        backend_->MatchSettings().opponentScore = c.opponent;
        // Without this, the wait in Outcome() would be met by the outcome of the round before.
        written_.clear();
        ASSERT_EQ(Call("RegisterMatch", {{"score", c.own}, {"token", Token("duel", "TG", "evB")}})["code"], 200);
        Json outcome = Outcome();
        // The player is found by id, since a loser or a level player need not be listed first.
        // Both indexes start at -1, so the checks below stop the test before a bad index is used,
        // and they also prove that the opponent is somebody else.
        int self = -1, other = -1;
        for (int i = 0; i < 2; ++i)
            (outcome["result"][i]["profile"]["PlayerId"] == "AYU0000000000001" ? self : other) = i;
        ASSERT_GE(self, 0);
        ASSERT_GE(other, 0);
        EXPECT_EQ(outcome["result"][self]["status"], c.status) << c.own;
        EXPECT_EQ(outcome["result"][self]["reward"], c.reward / 100) << c.own;  // evB's pool is 10
        EXPECT_EQ(outcome["result"][self]["rank"], c.rank) << c.own;
    }
}

TEST_F(MatchFunctionsTest, OpponentScoresComeFromTheEventsRecentScores) {
    SignIn("AYU");
    // No opponent score is set here, so the server has to draw one. The shorter delay is checked
    // at the end, which shows that the setting is obeyed.
    backend_->MatchSettings().resultDelaySeconds = 0.5;
    const std::string token = Token();
    const double registeredAt = engine::Time::realtimeSinceStartup();
    ASSERT_EQ(Register(token, 200)["code"], 200);
    Json outcome = Outcome();
    // Ayu's 200 beats 111 but loses to 222 and 333, so the opponent may stand in either place and
    // is picked as the entry that is not hers.
    const int opponent = outcome["result"][outcome["result"][0]["profile"]["PlayerId"] == "AYU0000000000001" ? 1 : 0]["score"];
    EXPECT_TRUE(opponent == 111 || opponent == 222 || opponent == 333) << opponent;
    EXPECT_NEAR(written_.back().at - registeredAt, 0.5, 0.1);
}

TEST_F(MatchFunctionsTest, RumbleRanksEveryParticipantAndATierOfAnotherTypeIsADuel) {
    SignIn("AYU");
    // The other players all get 40, which gives Ayu's 90 a clear first place and leaves the rest
    // level with each other.
    backend_->MatchSettings().opponentScore = 40;
    ASSERT_EQ(Register(Token("rumble"), 90)["code"], 200);
    Json rumble = Outcome();
    // The capacity stays 10 although only three players can take part, so the two numbers are
    // reported separately.
    EXPECT_EQ(rumble["capacity"], 10);
    EXPECT_EQ(rumble["participant"], 3);  // Ayu, Sari and Tono; Rina shows no avatar
    ASSERT_EQ(rumble["result"].size(), 3u);
    EXPECT_EQ(rumble["result"][0]["profile"]["PlayerId"], "AYU0000000000001");
    EXPECT_EQ(rumble["result"][0]["rank"], 1);
    // First place takes the tier's whole pool of 900.
    EXPECT_EQ(rumble["result"][0]["reward"], 900);
    EXPECT_EQ(rumble["result"][1]["rank"], 2);
    EXPECT_EQ(rumble["result"][2]["rank"], 2);  // level scores share a rank
    EXPECT_EQ(rumble["result"][2]["status"], "lose");

    // The rumble's outcome has to go, or Outcome() would return it again for the next match.
    written_.clear();
    ASSERT_EQ(Register(Token("odd"), 90)["code"], 200);
    Json odd = Outcome();
    // PRACTICE is neither DUEL nor RUMBLE, and such a tier is still playable with two seats.
    EXPECT_EQ(odd["capacity"], 2);
    EXPECT_EQ(odd["result"].size(), 2u);
}

// Ayu starts with 29 keys and the duel gives 2, so the sum of 31 is cut to the limit of 30.
TEST_F(MatchFunctionsTest, RegistrationAddsTheTiersLotteryKeysUpToTheHoldLimit) {
    SignIn("AYU");
    ASSERT_EQ(Register(Token(), 1)["code"], 200);
    // Empty means that no answer has come yet. An error sets -1, which ends the wait and then
    // fails the comparison.
    std::optional<int> keys;
    backend_->GetPlayerStatistics({}, [&](const GetPlayerStatisticsResult& r) {
        for (const auto& s : r.statistics) if (s.statisticName == "lotteryKey") keys = s.value;
    }, [&](const BackendError&) { keys = -1; });
    ASSERT_TRUE(RunUntil([&] { return keys.has_value(); }, 100));
    EXPECT_EQ(*keys, 30);
}

TEST_F(MatchFunctionsTest, ALeaderboardMatchKeepsTheBestScoreInTheEventsStatistic) {
    SignIn("AYU");
    // Token() sends the matchmaking mode, so leaderboard tokens need their own request. The rumble
    // tier at 1 TG keeps the whole case within Ayu's wallet: 2 + 1 + 1 = 4 of 5.
    const auto leaderboardToken = [this] {
        Json reply = Call("GenerateGameplayToken",
                          {{"titleId", "evA"}, {"propertyId", "rumble"}, {"currencyId", "TG"}, {"mode", "leaderboard"}});
        return reply["detail"].value("token", "");
    };
    // Reads the event's statistic from the server each time. It gives 0 when the player has no
    // such statistic and -1 on an error or when no answer comes.
    const auto statistic = [this] {
        std::optional<int> value;
        backend_->GetPlayerStatistics({}, [&](const GetPlayerStatisticsResult& r) {
            value = 0;
            for (const auto& s : r.statistics) if (s.statisticName == "lb_evA") value = s.value;
        }, [&](const BackendError&) { value = -1; });
        EXPECT_TRUE(RunUntil([&] { return value.has_value(); }, 100));
        return value.value_or(-1);
    };
    // This score is higher than the two that follow, so if it were counted by mistake it would
    // remain the best and show up in each later check.
    ASSERT_EQ(Register(Token(), 900)["code"], 200);
    EXPECT_EQ(statistic(), 0) << "a matchmaking match leaves the leaderboard alone";
    ASSERT_EQ(Register(leaderboardToken(), 500)["code"], 200);
    EXPECT_EQ(statistic(), 500);
    ASSERT_EQ(Register(leaderboardToken(), 300)["code"], 200);
    EXPECT_EQ(statistic(), 500) << "a lower score does not lower the best";
}

TEST_F(MatchFunctionsTest, ATokenIsBoundToItsPlayerAndANewOneReplacesTheOld) {
    SignIn("AYU");
    // Both tokens are for the same event and tier, so the second takes the place of the first.
    const std::string first = Token("duel", "TG", "evB");
    const std::string second = Token("duel", "TG", "evB");
    EXPECT_NE(first, second);
    // The first token was never registered; being replaced is enough to make it useless.
    EXPECT_EQ(Register(first, 5)["code"], 400);
    SignIn("SARI");
    // Sari holds 1 TG, which is exactly evB's price, so the refusal is about whose token it is and
    // not about her wallet.
    EXPECT_EQ(Register(second, 5)["code"], 400);
    SignIn("AYU");
    // Sari's attempt did not use the token up, and it still works after Ayu has signed in again.
    EXPECT_EQ(Register(second, 5)["code"], 200);
}

TEST_F(MatchFunctionsTest, BadRegistrationsAreRefusedAndKeepTheToken) {
    SignIn("AYU");
    const std::string token = Token();
    // The refused calls share one token and are followed by a valid registration, which proves
    // that none of them consumed it.
    EXPECT_EQ(Register(token, -1)["message"], "Skor tidak valid");
    EXPECT_EQ(Call("RegisterMatch", {{"score", "many"}, {"token", token}})["message"], "Parameter tidak lengkap");
    EXPECT_EQ(Call("RegisterMatch", {{"score", 3}})["message"], "Parameter tidak lengkap");
    EXPECT_EQ(Balance("TG"), 5);
    EXPECT_EQ(Register(token, 3)["code"], 200);
}

TEST_F(MatchFunctionsTest, FriendListsAnswerTheAskedStatesWithTheDemoFriends) {
    SignIn("AYU");
    // The inner braces make a JSON array of the asked states.
    Json all = Call("GetFriendsList", {{"state", {"friend", "pending", "request"}}});
    EXPECT_EQ(all["code"], 200);
    const Json& lists = all["detail"]["friendsList"];
    ASSERT_EQ(lists["friend"].size(), 1u);  // a friend whose account is gone is left out
    // The whole entry is compared, so an extra field would fail as well. The outer parentheses
    // keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(lists["friend"][0], (Json{{"name", "Sari"}, {"playfabId", "SARI000000000002"}, {"state", "friend"}}));
    EXPECT_EQ(lists["pending"], Json::array());
    EXPECT_EQ(lists["request"], Json::array());

    Json requests = Call("GetFriendsList", {{"state", {"request"}}});
    // Only the asked state appears as a key; states that were not asked for are left out, not sent
    // as empty lists.
    EXPECT_EQ(requests["detail"]["friendsList"], (Json{{"request", Json::array()}}));
    // The state must be a list, so a single bare string is refused.
    EXPECT_EQ(Call("GetFriendsList", {{"state", "friend"}})["code"], 400);
}

// Built on the engine fixture directly, because its case opens a backend itself and must not get
// the small title above.
class MatchFunctionsOnDemoContent : public testing_support::EngineTest {};

// The shipped demo content plays a match end to end, whatever its events are.
TEST_F(MatchFunctionsOnDemoContent, TheFirstEventsFirstTierCanBePlayed) {
    // Declared before the backend, so it is destroyed after it. The writer holds a reference to
    // this list.
    std::vector<std::string> written;
    std::string error;
    auto local = LocalBackend::Open({.contentDir = "", .dataDir = ":memory:",
                                     .realtimeWriter = [&](const std::string& path, const std::string&) { written.push_back(path); }},
                                    &error);
    ASSERT_TRUE(local) << error;
    // Title data values are JSON stored as text, so each one needs its own parse. The event then
    // names the key under which its tiers are found.
    const Json schedule = Json::parse(*local->Content().titleData.Find("eventScheduleContent"));
    const Json& event = schedule.at("allEventList").at(0);
    // Events spell their id as eventID or eventId, and either one is accepted.
    const std::string eventId = event.value("eventID", event.value("eventId", ""));
    const Json tiers = Json::parse(*local->Content().titleData.Find(event.at("eventPropertyRefId").get<std::string>()));
    const std::string propertyId = tiers.at("propertyData").at(0).at("propertyId");

    bool signedIn = false;
    // There is no error callback, so a failed login shows up as the wait below running out.
    local->LoginWithCustomID({.titleId = "T", .customId = "AB12CD"}, [&](const LoginResult&) { signedIn = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return signedIn; }, 100));
    // Runs a server function and waits for its reply envelope. If none arrives, the check fails
    // and the caller gets a null value.
    auto call = [&](const std::string& name, const Json& parameter) {
        std::optional<Json> envelope;
        local->ExecuteFunction({.functionName = name, .functionParameter = parameter.dump()},
                               [&](const ExecuteFunctionResult& r) { envelope = Json::parse(*r.functionResult); }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return envelope.has_value(); }, 100));
        return envelope.value_or(Json());
    };
    // The ticket is paid from what this player starts with, so the demo content must give a wallet
    // that covers the first tier's TG price.
    Json token = call("GenerateGameplayToken",
                      {{"titleId", eventId}, {"propertyId", propertyId}, {"currencyId", "TG"}, {"mode", "matchmaking"}});
    ASSERT_EQ(token["code"], 200) << token.dump();
    ASSERT_EQ(call("RegisterMatch", {{"score", 150}, {"token", token["detail"]["token"]}})["code"], 200);
    ASSERT_TRUE(RunUntil([&] { return !written.empty(); }, 60 * 5));
    // The result path ends in the player's id, which is how an outcome is tied to the player who
    // registered.
    EXPECT_EQ(written[0], "client/result/" + local->PlayFabId());
}

} // namespace
