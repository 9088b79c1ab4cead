// The local backend's friend relations on the demo players: the lists, and
// each change written on both sides.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend/BackendJson.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "tests/platform/backend_local/LocalFunctionsFixture.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using namespace backend;

// The tests sign in with a custom id but name other players by these ids. AB12CD is Budi, CD34EF
// is Sari, RB56GH is Rina and EK34PQ is Eka.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";
constexpr const char* kSari = "7C8D9E0F1A2B3C4D";
constexpr const char* kRina = "9E0F1A2B3C4D5E6F";
constexpr const char* kDewi = "3C4D5E6F708192A3";
constexpr const char* kEka = "4D5E6F708192A3B4";

// Each test gets a new fixture and opens the demo data again. SignIn then changes who is calling
// while the stored relations stay, so a test can act as one player and check the result as
// another.
class FriendFunctionsTest : public backend_test::LocalFunctionsFixture {
protected:
    FriendFunctionsTest() { OpenDemo(); }
    // The ids of one list of the signed-in player.
    std::vector<std::string> Ids(const char* state) {
        std::vector<std::string> ids;
        // The inner braces make a one-element array, so the parameter sent is {"state":["friend"]}
        // for the friend list. The ids are copied in the order of the reply, which makes the
        // comparisons in the tests sensitive to order.
        Json lists = Call("GetFriendsList", {{"state", {state}}})["detail"]["friendsList"];
        for (const Json& entry : lists[state]) ids.push_back(entry["playfabId"]);
        return ids;
    }
    using V = std::vector<std::string>;
};

TEST_F(FriendFunctionsTest, TheDemoPlayerHasAFriendARequestSentAndOneReceived) {
    SignIn("AB12CD");
    Json lists = Call("GetFriendsList", {{"state", {"friend", "pending", "request"}}})["detail"]["friendsList"];
    // Whole entries are compared, so a field added to the reply fails here as surely as a missing
    // one.
    EXPECT_EQ(lists["friend"], (Json::array({{{"name", "Sari"}, {"playfabId", kSari}, {"state", "friend"}}})));
    EXPECT_EQ(lists["pending"], (Json::array({{{"name", "Dewi"}, {"playfabId", kDewi}, {"state", "pending"}}})));
    EXPECT_EQ(lists["request"], (Json::array({{{"name", "Eka"}, {"playfabId", kEka}, {"state", "request"}}})));
}

// One relation has two views: Budi's "pending" entry for Rina is her "request" entry for him.
// Approval, made by the receiver with the sender's id, must move both to "friend". New entries go
// to the end of a list, after Dewi and after Sari.
TEST_F(FriendFunctionsTest, ARequestShowsOnBothSidesAndItsApprovalMakesTwoFriends) {
    SignIn("AB12CD");
    EXPECT_EQ(Call("RequestFriend", {{"playfabId", kRina}})["code"], 200);
    EXPECT_EQ(Ids("pending"), (V{kDewi, kRina}));
    EXPECT_EQ(Call("RequestFriend", {{"playfabId", kRina}})["code"], 400) << "sent once";
    SignIn("RB56GH");
    EXPECT_EQ(Ids("request"), (V{kBudi}));
    EXPECT_EQ(Call("ApproveFriendRequest", {{"playfabId", kBudi}})["code"], 200);
    EXPECT_EQ(Ids("friend"), (V{kBudi}));
    EXPECT_TRUE(Ids("request").empty());
    SignIn("AB12CD");
    EXPECT_EQ(Ids("friend"), (V{kSari, kRina}));
    EXPECT_EQ(Ids("pending"), (V{kDewi}));
}

TEST_F(FriendFunctionsTest, RejectAndDeleteUndoTheRelationOnBothSides) {
    SignIn("AB12CD");
    EXPECT_EQ(Call("RejectFriendRequest", {{"playfabId", kEka}})["code"], 200);
    EXPECT_TRUE(Ids("request").empty());
    EXPECT_EQ(Call("RejectFriendRequest", {{"playfabId", kEka}})["code"], 404) << "nothing left to reject";
    EXPECT_EQ(Call("DeleteFriend", {{"playfabId", kSari}})["code"], 200);
    EXPECT_TRUE(Ids("friend").empty());
    EXPECT_EQ(Call("DeleteFriend", {{"playfabId", kSari}})["code"], 404);
    // Eka had sent the rejected request, so on his side it stood under "pending". Signing in as
    // him, and then as Sari, checks the half of each change that Budi cannot see.
    SignIn("EK34PQ");
    EXPECT_TRUE(Ids("pending").empty());
    SignIn("CD34EF");
    EXPECT_TRUE(Ids("friend").empty());
}

// 400 answers a request that makes no sense as it stands: no id, oneself, or a player already
// related. 404 answers an unknown player or a relation that is not there.
TEST_F(FriendFunctionsTest, ChangesThatCannotHoldAreRefused) {
    SignIn("AB12CD");
    struct Case {
        const char* function;
        Json parameter;
        int code;
    };
    const Case cases[] = {
        {"RequestFriend", Json::object(), 400},
        {"RequestFriend", {{"playfabId", kBudi}}, 400},
        {"RequestFriend", {{"playfabId", "NOBODY"}}, 404},
        {"RequestFriend", {{"playfabId", kSari}}, 400},   // a friend already
        {"RequestFriend", {{"playfabId", kEka}}, 400},    // he asked first: approve instead
        {"ApproveFriendRequest", {{"playfabId", kRina}}, 404},
        {"DeleteFriend", {{"playfabId", kRina}}, 404},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.function, c.parameter)["code"], c.code) << c.function << " " << c.parameter.dump();
    // The cases above run one after another on the same data. The lists must still be those of the
    // demo, so no refusal may have changed anything on the way.
    EXPECT_EQ(Ids("friend"), (V{kSari}));
    EXPECT_EQ(Ids("pending"), (V{kDewi}));
    EXPECT_EQ(Ids("request"), (V{kEka}));
}

// An envelope without "detail" gives an empty list, so a failed call shows up as a wrong size.
Json Challenges(const Json& envelope) { return envelope.value("detail", Json::array()); }

// The pointer leads into the list passed in and is valid as long as that list is. A temporary list
// will do only when the result is used within the same expression. Returns nullptr when no
// challenge has the id.
const Json* Lobby(const Json& list, const std::string& lobbyId) {
    for (const Json& challenge : list)
        if (challenge.value("lobbyId", "") == lobbyId) return &challenge;
    return nullptr;
}

TEST_F(FriendFunctionsTest, AChallengeToADemoFriendIsAcceptedAndPlayedByHimSoonAfter) {
    SignIn("AB12CD");
    Json list = Challenges(Call("GetChallengeList", Json()));
    ASSERT_EQ(list.size(), 1u) << "Sari's demo challenge";
    EXPECT_EQ(list[0]["status"], "waiting");
    EXPECT_EQ(list[0]["host"], false);
    EXPECT_EQ(list[0]["profile"]["DisplayName"], "Sari");

    EXPECT_EQ(Call("ChallengeFriend", {{"titleId", "ev1"}, {"propertyId", "p1"}, {"friendId", kSari}})["code"], 200);
    list = Challenges(Call("GetChallengeList", Json()));
    ASSERT_EQ(list.size(), 2u);
    // The new challenge stands after Sari's demo one, at position 1. Its id is kept so that later
    // checks can find it by id and need not rely on position.
    const std::string lobby = list[1]["lobbyId"];
    EXPECT_EQ(list[1]["status"], "waiting");
    EXPECT_EQ(list[1]["host"], true);
    EXPECT_EQ(list[1]["title"], "Jewel Catch");
    EXPECT_EQ(list[1]["reward"], 1000);

    Frames(360);  // six seconds: the demo friend has answered
    list = Challenges(Call("GetChallengeList", Json()));
    ASSERT_NE(Lobby(list, lobby), nullptr);
    EXPECT_EQ((*Lobby(list, lobby))["status"], "ready");
    // "played" belongs to the player who asks. In the same lobby Budi has yet to play, while Sari,
    // asked below, has finished her round.
    EXPECT_EQ((*Lobby(list, lobby))["played"], false);
    SignIn("CD34EF");
    list = Challenges(Call("GetChallengeList", Json()));
    ASSERT_NE(Lobby(list, lobby), nullptr);
    EXPECT_EQ((*Lobby(list, lobby))["host"], false);
    EXPECT_EQ((*Lobby(list, lobby))["played"], true);
}

TEST_F(FriendFunctionsTest, AcceptingOrRefusingAnswersOnlyAReceivedWaitingChallenge) {
    SignIn("AB12CD");
    EXPECT_EQ(Call("AcceptChallenge", {{"lobbyId", "nope"}})["code"], 404);
    EXPECT_EQ(Call("AcceptChallenge", {{"lobbyId", "lobby_demo_sari"}})["code"], 200);
    // Accepting moves the challenge from "waiting" to "ready". Refusal looks for a waiting one,
    // which is why the next call answers 404 and not 200.
    EXPECT_EQ(Challenges(Call("GetChallengeList", Json()))[0]["status"], "ready");
    EXPECT_EQ(Call("DenyChallenge", {{"lobbyId", "lobby_demo_sari"}})["code"], 404) << "accepted already";

    // Refusing has to come while the challenge is still waiting. The test above lets six seconds
    // pass and the friend accepts by himself; here Sari is signed in to refuse before that.
    EXPECT_EQ(Call("ChallengeFriend", {{"titleId", "ev1"}, {"propertyId", "p1"}, {"friendId", kSari}})["code"], 200);
    const std::string sent = Challenges(Call("GetChallengeList", Json()))[1]["lobbyId"];
    EXPECT_EQ(Call("DenyChallenge", {{"lobbyId", sent}})["code"], 404) << "the host cannot refuse his own";
    SignIn("CD34EF");
    EXPECT_EQ(Call("DenyChallenge", {{"lobbyId", sent}})["code"], 200);
    EXPECT_EQ(Lobby(Challenges(Call("GetChallengeList", Json())), sent), nullptr);
    SignIn("AB12CD");
    EXPECT_EQ(Lobby(Challenges(Call("GetChallengeList", Json())), sent), nullptr) << "gone on both sides";
}

// A missing propertyId and a player who is not a friend give 400, while an unknown tier or an
// event without challenges gives 404.
TEST_F(FriendFunctionsTest, ChallengesNeedAFriendAChallengeTierAndQuotaLeft) {
    SignIn("AB12CD");
    struct Case {
        Json parameter;
        int code;
    };
    const Case cases[] = {
        {{{"titleId", "ev1"}, {"propertyId", "p1"}, {"friendId", kRina}}, 400},   // not a friend
        {{{"titleId", "ev2"}, {"propertyId", "p1"}, {"friendId", kSari}}, 404},   // not a challenge event
        {{{"titleId", "ev1"}, {"propertyId", "p9"}, {"friendId", kSari}}, 404},
        {{{"titleId", "ev1"}, {"friendId", kSari}}, 400},
    };
    for (const Case& c : cases) EXPECT_EQ(Call("ChallengeFriend", c.parameter)["code"], c.code) << c.parameter.dump();
    // Budi has used 3 of 5.
    const Json challenge{{"titleId", "ev1"}, {"propertyId", "p1"}, {"friendId", kSari}};
    // Two are left of the five, and the four refusals above must not have used any. Both calls
    // send the same challenge to the same friend, so repeats are allowed and it is the quota that
    // stops the third.
    EXPECT_EQ(Call("ChallengeFriend", challenge)["code"], 200);
    EXPECT_EQ(Call("ChallengeFriend", challenge)["code"], 200);
    EXPECT_EQ(Call("ChallengeFriend", challenge)["code"], 400) << "the quota is spent";
    // Sari's demo challenge and the two that were sent; the refused third adds nothing.
    EXPECT_EQ(Challenges(Call("GetChallengeList", Json())).size(), 3u);
}

TEST_F(FriendFunctionsTest, APlayedChallengeIsDecidedAgainstTheFriendsRound) {
    SignIn("AB12CD");
    ASSERT_EQ(Call("AcceptChallenge", {{"lobbyId", "lobby_demo_sari"}})["code"], 200);
    // The lobby is named here and not when the score is registered. RegisterMatch gets just the
    // token and the score, so the token is what ties the round to this challenge.
    Json token = Call("GenerateGameplayToken", {{"titleId", "ev1"}, {"propertyId", "p1"}, {"currencyId", "TG"}, {"mode", "challenge"},
                                                {"context", {{"eventId", ""}, {"lobbyId", "lobby_demo_sari"}}}});
    ASSERT_EQ(token["code"], 200) << token.dump();
    EXPECT_EQ(Call("GenerateGameplayToken", {{"titleId", "ev1"}, {"propertyId", "p1"}, {"currencyId", "TG"}, {"mode", "challenge"},
                                             {"context", {{"eventId", ""}, {"lobbyId", "other"}}}})["code"],
              404);
    Json registered = Call("RegisterMatch", {{"token", token["detail"]["token"]}, {"score", 5000}});
    ASSERT_EQ(registered["code"], 200) << registered.dump();
    Json list = Challenges(Call("GetChallengeList", Json()));
    ASSERT_NE(Lobby(list, "lobby_demo_sari"), nullptr);
    // 5000 against a demo round below 1,400 is a win, and it shows as soon as the score is
    // registered.
    EXPECT_EQ((*Lobby(list, "lobby_demo_sari"))["status"], "win") << "the demo rounds score below 1,400";
    EXPECT_EQ((*Lobby(list, "lobby_demo_sari"))["played"], true);
    // The match is the first entry of the player's history.
    Json history = Call("GetMatchHistory", {{"limit", 10}, {"offset", 0}});
    ASSERT_EQ(history["code"], 200);
    ASSERT_EQ(history["detail"]["histories"].size(), 1u);
    const Json& entry = history["detail"]["histories"][0];
    // History has its own name for the mode: the round was started as "challenge" and is listed as
    // "one-vs-one".
    EXPECT_EQ(entry["mode"], "one-vs-one");
    EXPECT_EQ(entry["status"], "win");
    EXPECT_EQ(entry["title"], "Jewel Catch");
    EXPECT_EQ(entry["score"], 5000);
    EXPECT_EQ(entry["members"].size(), 2u);
    // An offset past the single entry is a valid question with an empty answer, whereas a limit of
    // 0 is refused with 400.
    EXPECT_TRUE(Call("GetMatchHistory", {{"limit", 10}, {"offset", 10}})["detail"]["histories"].empty());
    EXPECT_EQ(Call("GetMatchHistory", {{"limit", 0}, {"offset", 0}})["code"], 400);
    SignIn("CD34EF");
    // The result is stored for both players and told from the side of the one who asks, so Budi's
    // "win" reads "lose" for Sari.
    EXPECT_EQ((*Lobby(Challenges(Call("GetChallengeList", Json())), "lobby_demo_sari"))["status"], "lose");
}

} // namespace
