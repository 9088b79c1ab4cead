// The friend model: its load through "GetFriendsList" and the local changes
// after confirmed friend actions.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/models/DataCenter.hpp"
#include "tests/client/models/PlayerRecordsFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Works on the friend model inside the global player info. A test first prepares the reply, then
// starts the load and then calls Frames, which delivers the answer; before that the model has not
// changed.
class ModelPlayerFriendTest : public PlayerRecordsTest {
protected:
    static ModelPlayerFriend& model() { return DataCenter::playerInfo.playerFriend; }
    // The function's answer is a JSON text inside a call that succeeded. A code of 500 in that
    // text is therefore a refusal by the function and not a failed call.
    void Reply(const std::string& functionResult) {
        backend::ExecuteFunctionResult result;
        result.functionName = "GetFriendsList";
        result.functionResult = functionResult;
        fake.Succeed("ExecuteFunction", result);
    }
    // Needs loaded lists, and at() throws if the state has no list. Joining id and state, as in
    // "A1:friend", shows both the order of a list and whether each entry carries the state of the
    // list it is in.
    static std::vector<std::string> Ids(const char* state) {
        std::vector<std::string> ids;
        for (const auto& f : model().FriendLists->at(state)) ids.push_back(f.playfabId + ":" + f.state);
        return ids;
    }
};

TEST_F(ModelPlayerFriendTest, LoadSendsTheStateFilterForTheSignedInEntity) {
    Reply(R"({"code":200,"message":"","detail":{"friendsList":{"friend":[]}}})");
    int callbacks = 0;
    model().PF_GetFriendList([&] { ++callbacks; });
    EXPECT_FALSE(model().FriendLists.has_value());  // answered on a later frame

    const Json request = fake.LastRequest("ExecuteFunction");
    EXPECT_EQ(request["functionName"], "GetFriendsList");
    EXPECT_EQ(request["entity"]["id"], "ENT1");
    // Compared as text, so the order of the three states counts too.
    EXPECT_EQ(request["functionParameter"].dump(), R"({"state":["friend","pending","request"]})");
    EXPECT_EQ(request["generatePlayStreamEvent"], false);

    Frames();
    EXPECT_EQ(callbacks, 1);
    ASSERT_TRUE(model().FriendLists.has_value());
    // The reply names one list, so there is one key. The other two are absent rather than empty,
    // and IsContainFriendRequest has to cope with a missing request list.
    EXPECT_EQ(model().FriendLists->size(), 1u);
    EXPECT_TRUE(model().FriendLists->at("friend").empty());
    EXPECT_FALSE(model().IsContainFriendRequest());
}

TEST_F(ModelPlayerFriendTest, AllThreeListsLoadUnderTheirStateNames) {
    Reply(R"({"code":200,"detail":{"friendsList":{)"
          R"("friend":[{"name":"A","playfabId":"A1","state":"friend"}],)"
          R"("pending":[{"name":"B","playfabId":"B1","state":"pending"}],)"
          R"("request":[{"name":"C","playfabId":"C1","state":"request"}]}}})");
    model().PF_GetFriendList();
    Frames();
    ASSERT_TRUE(model().FriendLists.has_value());
    EXPECT_EQ(Ids("friend"), (std::vector<std::string>{"A1:friend"}));
    EXPECT_EQ(Ids("pending"), (std::vector<std::string>{"B1:pending"}));
    EXPECT_TRUE(model().IsContainFriendRequest());
}

// A refusal empties the lists, whereas a failed call or an unreadable reply keeps them.
TEST_F(ModelPlayerFriendTest, ARefusedLoadEmptiesTheListsWithoutTheCallback) {
    Reply(R"({"code":200,"detail":{"friendsList":{"request":[{"name":"C","playfabId":"C1","state":"request"}]}}})");
    model().PF_GetFriendList();
    Frames();
    // Makes sure that there is a request to lose before the refusal arrives.
    ASSERT_TRUE(model().IsContainFriendRequest());

    Reply(R"({"code":500,"message":"busy"})");
    int callbacks = 0;
    model().PF_GetFriendList([&] { ++callbacks; });
    Frames();
    EXPECT_EQ(callbacks, 0);
    // The lists are empty but not unset, so the model still counts as loaded.
    ASSERT_TRUE(model().FriendLists.has_value());
    EXPECT_TRUE(model().FriendLists->empty());
}

TEST_F(ModelPlayerFriendTest, FailuresAndUnreadableRepliesChangeNothing) {
    Reply(R"({"code":200,"detail":{"friendsList":{"friend":[{"name":"A","playfabId":"A1","state":"friend"}]}}})");
    model().PF_GetFriendList();
    Frames();
    // A copy to compare with after four kinds of failure: a failed transport, a list of the wrong
    // type, a text that is not JSON and a success without any result.
    const auto loaded = model().FriendLists;

    int callbacks = 0;
    fake.FailTransport("ExecuteFunction");
    model().PF_GetFriendList([&] { ++callbacks; });
    Frames();
    EXPECT_EQ(model().FriendLists, loaded);

    // Opened after the transport failure, so the three messages counted below belong to the
    // unreadable replies.
    testing_support::LogCapture log;
    Reply(R"({"code":200,"detail":{"friendsList":{"friend":"oops"}}})");
    model().PF_GetFriendList([&] { ++callbacks; });
    Frames();
    Reply("not json");
    model().PF_GetFriendList([&] { ++callbacks; });
    Frames();
    backend::ExecuteFunctionResult empty;
    fake.Succeed("ExecuteFunction", empty);
    model().PF_GetFriendList([&] { ++callbacks; });
    Frames();

    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(model().FriendLists, loaded);
    EXPECT_EQ(log.Count("GetFriendsList: unreadable reply"), 3);
    EXPECT_TRUE(log.Contains("FriendCategoryList.friend"));
}

TEST_F(ModelPlayerFriendTest, AReplyForAModelThatIsGoneIsDropped) {
    Reply(R"({"code":200,"detail":{"friendsList":{"friend":[]}}})");
    int callbacks = 0;
    {
        // Destroyed at the end of the block while its call is still waiting. The reply must then
        // neither touch the model nor run the callback; the counter lives outside the block so
        // that it can be checked afterwards.
        ModelPlayerFriend temporary;
        temporary.PF_GetFriendList([&] { ++callbacks; });
    }
    Frames();
    EXPECT_EQ(callbacks, 0);
}

TEST_F(ModelPlayerFriendTest, LocalChangesNeedLoadedLists) {
    const FriendInfo budi{"Budi", "B1", "unknown"};
    model().AddFriendList(budi);
    model().ApproveFriend(budi);
    model().RejectFriend("B1");
    // Without loaded lists the three changes do nothing. A list started here would look like a
    // complete one.
    EXPECT_FALSE(model().FriendLists.has_value());

    model().FriendLists = ModelPlayerFriend::Lists{};
    model().AddFriendList(budi);
    // Adding does not look for duplicates, so B1 is listed twice, and its state "unknown" is
    // replaced by "pending" both times.
    model().AddFriendList(budi);
    EXPECT_EQ(Ids("pending"), (std::vector<std::string>{"B1:pending", "B1:pending"}));

    (*model().FriendLists)["request"] = {{"Sari", "S1", "request"}, {"Sari", "S1", "request"}, {"Ani", "A1", "request"}};
    // Removes the first match alone: of the two S1 entries one stays.
    model().RejectFriend("S1");
    EXPECT_EQ(Ids("request"), (std::vector<std::string>{"S1:request", "A1:request"}));
    model().RejectFriend("nobody");
    EXPECT_EQ(Ids("request").size(), 2u);

    // Takes the entry out of the requests and lists it as a friend, with its state changed from
    // "request" to "friend".
    model().ApproveFriend(FriendInfo{"Ani", "A1", "request"});
    EXPECT_EQ(Ids("request"), (std::vector<std::string>{"S1:request"}));
    EXPECT_EQ(Ids("friend"), (std::vector<std::string>{"A1:friend"}));
    // Approving someone who never asked still lists them as a friend.
    model().ApproveFriend(FriendInfo{"Dodi", "D1", ""});
    EXPECT_EQ(Ids("friend"), (std::vector<std::string>{"A1:friend", "D1:friend"}));
}

// The enumerator is spelled friend_ because friend is a C++ keyword, but its text has no
// underscore. Parsing respects case, so "Friend" gives no value.
TEST(FriendStateTest, NamesAreTheBackendNames) {
    EXPECT_STREQ(ToString(FRIEND_STATE::friend_), "friend");
    EXPECT_STREQ(ToString(FRIEND_STATE::request), "request");
    EXPECT_EQ(ParseFriendState("pending"), FRIEND_STATE::pending);
    EXPECT_FALSE(ParseFriendState("Friend").has_value());
}

} // namespace
