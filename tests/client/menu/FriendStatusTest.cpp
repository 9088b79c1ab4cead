/*
 * Tests the row that shows a player's friend relation, and the match-result control that fills it.
 * The first test feeds state strings straight to a row; the other two go through CheckFriend,
 * which takes the state from the lists in DataCenter::playerInfo.playerFriend or, when there are
 * none, waits for them to load from a local backend. DataCenter is static, so what its lists hold
 * at the moment of CheckFriend decides the path taken.
 */
#include <gtest/gtest.h>

#include "client/menu/friends/FriendStatusMatchResult.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

constexpr const char* kSari = "7C8D9E0F1A2B3C4D";

class FriendStatusTest : public menu_test::MenuFixture {
protected:
    // Which of the three elements shows: "choice", "add", "status", or "" for none.
    static std::string Showing(const FriendStatusUnit& unit) {
        // Names are appended instead of returned at the first match, so two elements active at
        // once give "choiceadd" and fail the comparison.
        std::string shown;
        if (unit.objPanelChoice->activeSelf()) shown += "choice";
        if (unit.objButtonAdd->activeSelf()) shown += "add";
        if (unit.objStatus->activeSelf()) shown += "status";
        return shown;
    }
};

TEST_F(FriendStatusTest, EachStateShowsItsOneElement) {
    FriendStatusUnit* unit = FriendStatusUnit::Create("Row", canvas_->transform(), {}, true);
    // A row with no state set shows none of the three; the last test relies on this to read "" as
    // "no answer yet".
    EXPECT_EQ(Showing(*unit), "");
    struct Case {
        const char* state;
        const char* shown;
        const char* text;
    };
    for (const Case& c : {Case{"request", "choice", ""}, Case{"pending", "status", "Permintaan Terkirim"},
                          Case{"friend", "status", "Berteman"}, Case{"", "add", ""}, Case{"unknown", "add", ""}}) {
        // One row serves all the cases, so the text is emptied first; otherwise "Berteman" from
        // the "friend" case could still be there when the next case expects "".
        unit->txtStatus->SetText("");
        unit->SetStatusFriend({R"({"FEM":0,"AVA":0})", "Sari", kSari}, c.state);
        EXPECT_EQ(Showing(*unit), c.shown) << c.state;
        EXPECT_EQ(unit->txtStatus->text, c.text) << c.state;
    }
    EXPECT_EQ(unit->Profile().PlayerId, kSari);
    EXPECT_EQ(unit->friendProfile->txtName->PlainText(), "Sari");
}

TEST_F(FriendStatusTest, TheOpponentsRelationComesFromTheLoadedLists) {
    auto& model = DataCenter::playerInfo.playerFriend;
    model.FriendLists = ModelPlayerFriend::Lists{{"pending", {{"Sari", kSari, "pending"}}},
                                                 {"request", {{"Sari", kSari, "request"}}}};
    FriendStatusMatchResult* control = FriendStatusMatchResult::Create("FriendStatus", canvas_->transform(), {});
    control->CheckFriend({"", "Sari", kSari});
    // The first list in the model's order wins.
    EXPECT_EQ(Showing(*control->friendStatus()), "status");
    EXPECT_EQ(control->friendStatus()->txtStatus->text, "Permintaan Terkirim");
    // A player in none of the lists falls back to the add button.
    control->CheckFriend({"", "Tono", "TONO"});
    EXPECT_EQ(Showing(*control->friendStatus()), "add");
}

TEST_F(FriendStatusTest, ListsNeverLoadedAreAskedForFirst) {
    std::string error;
    auto local = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
    ASSERT_TRUE(local) << error;
    local->Install();
    bool signedIn = false;
    backend::Client().LoginWithCustomID({.titleId = "T", .customId = "AB12CD"},
                                        [&](const backend::LoginResult&) { signedIn = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return signedIn; }, 100));
    // With lists already in memory CheckFriend could answer from them, and the load would not be
    // tested.
    ASSERT_FALSE(DataCenter::playerInfo.playerFriend.FriendLists);

    FriendStatusMatchResult* control = FriendStatusMatchResult::Create("FriendStatus", canvas_->transform(), {});
    control->CheckFriend({"", "Sari", kSari});
    // Still empty right after the call, because the load needs later frames to finish.
    EXPECT_EQ(Showing(*control->friendStatus()), "");
    ASSERT_TRUE(RunUntil([&] { return Showing(*control->friendStatus()) != ""; }, 100));
    EXPECT_EQ(control->friendStatus()->txtStatus->text, "Berteman");

    // A failed load leaves the row as the template has it.
    DataCenter::playerInfo.playerFriend.FriendLists.reset();
    local->ScriptFailure("ExecuteFunction", backend::BackendError::Transport("offline"));
    FriendStatusMatchResult* offline = FriendStatusMatchResult::Create("Offline", canvas_->transform(), {});
    offline->CheckFriend({"", "Sari", kSari});
    // Runs for a fixed time because no change is expected, so there is no condition to wait for.
    RunFor(0.5);
    EXPECT_EQ(Showing(*offline->friendStatus()), "");
    local.reset();
}

} // namespace
