// The FRIENDS tab on the local backend, signed in as Budi (friend Sari, a
// request sent to Dewi, one received from Eka; Rina a stranger): the list
// with its last-login texts and cooldown, the search with its checks and the
// relation it finds, add, approve, reject and delete.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/friends/FriendDetailDisplayer.hpp"
#include "client/menu/friends/FriendListManager.hpp"
#include "client/menu/friends/FriendMainPanelManager.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/friends/FriendUnitDisplayer.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/Clipboard.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"

namespace {

using namespace menu_test;
using engine::TimeSpan;

// Adds access to what the screen does not show: the analytics events, the friend lists in memory,
// and replies in the shape the cloud functions use.
class FriendsTabTest : public FriendsFixture {
protected:
    // A running total on the shared analytics instance, so tests take it before an action and
    // compare the difference.
    static int FriendTrackerEvents() {
        return static_cast<int>(services::Analytics::DefaultInstance().EventsNamed("friend_tracker").size());
    }
    // False covers three cases: no lists loaded, no list for that state, or the id not in it.
    static bool ModelHolds(const char* state, const char* id) {
        const auto& lists = DataCenter::playerInfo.playerFriend.FriendLists;
        if (!lists) return false;
        auto it = lists->find(state);
        if (it == lists->end()) return false;
        for (const FriendInfo& entry : it->second)
            if (entry.playfabId == id) return true;
        return false;
    }
    // A refusal built this way, such as code 400 or 500, still arrives as an ordinary reply,
    // unlike ScriptFailure, which makes the request itself fail. The empty detail means that no
    // lists come along.
    static Json Envelope(int code, const std::string& message) {
        return Json{{"code", code}, {"message", message}, {"detail", Json::object()}};
    }
};

TEST(FriendLastLoginText, TheFirstPositivePartNamesTheText) {
    struct Case {
        TimeSpan since;
        const char* text;
    };
    // The largest unit above zero is named and the rest is dropped, not rounded: 29 hours are 1
    // day and 5 hours and give "1 hari", while 59 minutes 59 seconds stay "59 menit". Zero and
    // negative spans both end at "0 detik".
    const Case cases[] = {
        {TimeSpan::FromHours(29), "Login 1 hari yang lalu"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "Login 59 menit yang lalu"},
        {TimeSpan::FromHours(2), "Login 2 jam yang lalu"},
        {TimeSpan::FromSeconds(30), "Login 30 detik yang lalu"},
        {TimeSpan::FromSeconds(0), "Login 0 detik yang lalu"},
        {TimeSpan::FromMinutes(-5), "Login 0 detik yang lalu"},  // a login after the server's clock
    };
    for (const Case& c : cases) EXPECT_EQ(FriendUnitDisplayer::LastLoginText(c.since), c.text) << c.since.TotalSeconds();
}

TEST_F(FriendsTabTest, TheListShowsEachFriendWithHisLastLoginAndTheCount) {
    ASSERT_TRUE(OpenFriendsTab());
    const auto rows = FriendRows();
    // Stops the test here if the size is wrong, since the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Profile().PlayerId, kSariId);
    EXPECT_EQ(rows[0]->friendProfile->txtName->PlainText(), "Sari");
    // Sari has never signed in on this backend: no last login, so the server's time.
    EXPECT_EQ(rows[0]->txtLastLogin->text, "Login 0 detik yang lalu");
    EXPECT_EQ(TextOf(Tab("FriendList/TxtFriendCount")), "(1/50)");
    EXPECT_EQ(DataCenter::playerInfo.friendsCount, 1);
    EXPECT_FALSE(Shown(Tab("FriendList/ObjZonk")));
    EXPECT_EQ(TextOf(Tab("TxtSelfId")), kBudiId);
    EXPECT_TRUE(Shown(Tab("BtnRequest/RedNotif"))) << "Eka's request waits";
    EXPECT_TRUE(storage::SettingsStore::Device().HasKey(FriendMainPanelManager::kTutorialSetting));
}

TEST_F(FriendsTabTest, ALastLoginOfTheAnswerGivesTheRowsText) {
    ASSERT_TRUE(OpenFriendsTab());
    // Counted back from the server time the client holds, not from the machine's clock. 29 hours
    // lie five past a full day, so the moments the test takes cannot change "1 hari".
    const engine::DateTime login = DataCenter::serverTime - TimeSpan::FromHours(29);
    Json friends = Json::array({{{"friendPlayFabId", kSariId},
                                 {"profile", {{"playerId", kSariId}, {"displayName", "Sari"}, {"lastLogin", login.ToIso8601()}}}}});
    localBackend()->ScriptReply("GetFriendsList", Json{{"friends", friends}});
    // The load made on opening the tab started the cooldown; without this the click would only
    // bring up the pop-up that asks to wait.
    TemporaryData::delay_GetFriendList = 0;
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    RunFor(0.3);
    // The rows are fetched after the refresh, because the reload replaces them.
    ASSERT_EQ(FriendRows().size(), 1u);
    EXPECT_EQ(FriendRows()[0]->txtLastLogin->text, "Login 1 hari yang lalu");
}

TEST_F(FriendsTabTest, ARefreshWaitsForTheCooldownAndAnEmptyListShowsTheMark) {
    ASSERT_TRUE(OpenFriendsTab());
    // The length of the request log before the click; an unchanged length afterwards proves that
    // the refused refresh sent nothing.
    const int loads = static_cast<int>(localBackend()->RequestNames().size());
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    EXPECT_EQ(PopUpText(), "Tunggu 10 detik lagi untuk refresh.");
    ClosePopUp();
    EXPECT_EQ(static_cast<int>(localBackend()->RequestNames().size()), loads) << "nothing sent";

    // Half a second more than the 10 seconds named in the pop-up, so the cooldown runs out by
    // itself here instead of being set to zero.
    RunFor(10.5);
    localBackend()->ScriptReply("GetFriendsList", Json{{"friends", Json::array()}});
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    RunFor(0.3);
    EXPECT_TRUE(FriendRows().empty());
    EXPECT_TRUE(Shown(Tab("FriendList/ObjZonk")));
    EXPECT_EQ(TextOf(Tab("FriendList/TxtFriendCount")), "(0/50)");
    EXPECT_EQ(DataCenter::playerInfo.friendsCount, 0);

    // A failed load leaves the rows it cleared and the count text; nothing is said.
    TemporaryData::delay_GetFriendList = 0;
    localBackend()->ScriptFailure("GetFriendsList", backend::BackendError::Make(1000, "ServiceUnavailable", "down"));
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(TextOf(Tab("FriendList/TxtFriendCount")), "(0/50)");
    // The loading panel has to go away on the failure path too, not just after a good reply.
    EXPECT_FALSE(Shown(Tab("FriendList/PanelLoading")));
}

TEST_F(FriendsTabTest, SearchChecksRefuseBeforeAnythingIsSent) {
    ASSERT_TRUE(OpenFriendsTab());
    struct Case {
        std::string text;
        int category;
        const char* message;
    };
    // The first three texts are refused on the client; the last two pass its checks, reach the
    // backend and find nobody.
    const Case cases[] = {
        {"", 0, "ID tidak boleh kosong"},
        {kBudiId, 1, "Tidak dapat mencari ID kamu sendiri"},
        {"Budi", 1, "Tidak dapat mencari Nama kamu sendiri"},  // whatever the category
        {"budi", 0, "Pemain tidak ditemukan."},                 // compared as typed: not the own name, and nobody
        {"Rina ", 0, "Pemain tidak ditemukan."},                // not trimmed
    };
    for (const Case& c : cases) {
        const auto before = localBackend()->RequestNames().size();
        ASSERT_TRUE(Search(c.text, c.category)) << c.text;
        EXPECT_EQ(PopUpText(), c.message) << c.text;
        const bool sent = localBackend()->RequestNames().size() > before;
        // The expected message also tells whether a request should have gone out. A new case that
        // reaches the backend but ends in another message would need its own flag here.
        EXPECT_EQ(sent, std::string(c.message) == "Pemain tidak ditemukan.") << c.text;
        // Closed before the next case, so that the text read there belongs to that case.
        ClosePopUp();
        EXPECT_TRUE(StatusRows("PanelSearchFriend").empty());
    }
    EXPECT_TRUE(Shown(Tab("PanelSearchFriend/ObjPanelInfo"))) << "the hint stays until a search succeeds";
}

TEST_F(FriendsTabTest, TheSearchShowsTheRelationOfTheFoundPlayer) {
    ASSERT_TRUE(OpenFriendsTab());
    struct Case {
        std::string text;
        int category;
        const char* shown;
        const char* status;
    };
    // One case for each relation: stranger, friend, request sent and request received. The last
    // searches by id, the others by name.
    const Case cases[] = {
        {"Rina", 0, "add", ""},
        {"Sari", 0, "status", "Berteman"},
        {"Dewi", 0, "status", "Permintaan Terkirim"},
        {kEkaId, 1, "choice", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Search(c.text, c.category)) << c.text;
        RunFor(0.1);
        EXPECT_EQ(PopUpText(), "") << c.text;
        const auto rows = StatusRows("PanelSearchFriend");
        // The cases share one panel, so a single row also shows that the previous result was
        // cleared.
        ASSERT_EQ(rows.size(), 1u) << "one result row: " << c.text;
        EXPECT_EQ(Showing(*rows[0]), c.shown) << c.text;
        // An empty status means that the row shows a button or the choice, so its status text is
        // not compared.
        if (*c.status) {
            EXPECT_EQ(rows[0]->txtStatus->text, c.status) << c.text;
        }
    }
    EXPECT_FALSE(Shown(Tab("PanelSearchFriend/ObjPanelInfo")));

    // Found in both "pending" and "request": the first list in the order friend, pending, request wins.
    Json lists = {{"friend", Json::array()},
                  {"pending", Json::array({{{"name", "Rina"}, {"playfabId", kRinaId}, {"state", "pending"}}})},
                  {"request", Json::array({{{"name", "Rina"}, {"playfabId", kRinaId}, {"state", "request"}}})}};
    // Search reads an envelope with the lists under detail.friendsList, while the friend list's
    // own load under the same name reads a plain "friends" array. A scripted reply has to match
    // the one who asks.
    localBackend()->ScriptReply("GetFriendsList", Json{{"code", 200}, {"message", ""}, {"detail", {{"friendsList", lists}}}});
    ASSERT_TRUE(Search("Rina"));
    ASSERT_EQ(StatusRows("PanelSearchFriend").size(), 1u);
    // Had "request" won, the row would show the choice instead of this text.
    EXPECT_EQ(StatusRows("PanelSearchFriend")[0]->txtStatus->text, "Permintaan Terkirim");

    // The account query finds the player himself (not by the typed text): refused.
    localBackend()->ScriptReply("GetAccountInfo", Json{{"accountInfo", {{"playFabId", kBudiId}}}});
    // "Budi2" is not the player's own name, so it passes the check on the typed text; the refusal
    // comes from comparing the id in the answer.
    ASSERT_TRUE(Search("Budi2"));
    EXPECT_EQ(PopUpText(), "Tidak dapat mencari diri sendiri");
    ClosePopUp();

    // The two failures read differently: a reply with code 500 shows its own message after "Error
    // : ", while a failed request shows the error's name in brackets.
    localBackend()->ScriptReply("GetFriendsList", Envelope(500, "gagal"));
    ASSERT_TRUE(Search("Rina"));
    EXPECT_EQ(PopUpText(), "Error : gagal");
    ClosePopUp();
    localBackend()->ScriptFailure("GetFriendsList", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    ASSERT_TRUE(Search("Rina"));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ServiceUnavailable] , silahkan coba lagi.");
    // The row of the earlier successful search must not survive a failed one.
    EXPECT_TRUE(StatusRows("PanelSearchFriend").empty());
}

TEST_F(FriendsTabTest, AddingSendsOneRequestAndListsHimAsPending) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(Search("Rina"));
    auto rows = StatusRows("PanelSearchFriend");
    ASSERT_EQ(rows.size(), 1u);
    // Five frames of latency keep the first request unanswered while the second tap comes in; with
    // an immediate answer the row might already have changed.
    localBackend()->SetLatencyFrames(5);
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelAdd/BtnAdd"));
    rows[0]->BtnAction_AddFriend();  // a second tap (under the wait overlay) while the first runs
    RunFor(0.5);
    EXPECT_EQ(FunctionCalls("RequestFriend"), 1);
    EXPECT_EQ(Showing(*rows[0]), "status");
    EXPECT_EQ(rows[0]->txtStatus->text, "Permintaan Terkirim");
    // The list in memory is updated along with the row, with no reload in between.
    EXPECT_TRUE(ModelHolds("pending", kRinaId));
    EXPECT_EQ(PopUpText(), "");

    // The server's refusal and a failed request leave the row as it was.
    localBackend()->SetLatencyFrames(0);
    localBackend()->ScriptReply("GetFriendsList", Envelope(200, ""));  // no lists: he shows as a stranger again
    ASSERT_TRUE(Search("Rina"));
    // The new search replaced the result row, so the old pointer must not be used any more.
    rows = StatusRows("PanelSearchFriend");
    ASSERT_EQ(rows.size(), 1u);
    // A refusal by the server: its message is shown after "Error = ", with an equals sign where
    // search and delete use a colon.
    localBackend()->ScriptReply("RequestFriend", Envelope(400, "Permintaan pertemanan sudah dikirim"));
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelAdd/BtnAdd"));
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "Error = Permintaan pertemanan sudah dikirim");
    ClosePopUp();
    localBackend()->ScriptFailure("RequestFriend", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    // The same row is clicked again, so this also proves that the refusal left the add button in
    // place and the row ready to send another request.
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelAdd/BtnAdd"));
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan, silahkan coba kembali");
    EXPECT_EQ(Showing(*rows[0]), "add");
}

TEST_F(FriendsTabTest, ApprovingIsBoundByTheLimitAndMakesAFriend) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(OpenRequests());
    EXPECT_FALSE(Shown(Tab("BtnRequest/RedNotif"))) << "opening the requests clears the dot";
    auto rows = StatusRows("PanelRequestFriend");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Profile().PlayerId, kEkaId);
    EXPECT_EQ(Showing(*rows[0]), "choice");

    // The limit is checked against this count in memory, so setting it is enough; the backend
    // still holds one friend.
    DataCenter::playerInfo.friendsCount = 50;
    const int clicks = audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_click");
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelChoice/BtnApprove"));
    EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::Play, "sfx_click"), clicks + 1) << "it clicks all the same";
    EXPECT_EQ(PopUpText(), "Tidak bisa menerima teman, mencapai batas kuota");
    ClosePopUp();
    // Leaves time for a request to show up in the log before the count of zero is trusted.
    RunFor(0.2);
    EXPECT_EQ(FunctionCalls("ApproveFriendRequest"), 0);

    // Back to the true count, so the approval goes through and raises it from 1 to 2.
    DataCenter::playerInfo.friendsCount = 1;
    const int events = FriendTrackerEvents();
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelChoice/BtnApprove"));
    RunFor(0.3);
    EXPECT_EQ(FunctionCalls("ApproveFriendRequest"), 1);
    EXPECT_EQ(Showing(*rows[0]), "status");
    EXPECT_EQ(rows[0]->txtStatus->text, "Berteman");
    EXPECT_EQ(DataCenter::playerInfo.friendsCount, 2);
    EXPECT_EQ(FriendTrackerEvents(), events + 1);
    EXPECT_TRUE(ModelHolds("friend", kEkaId));
    // Checked together with the line above: he has to move between the lists, not stand in both.
    EXPECT_FALSE(ModelHolds("request", kEkaId));

    // The list shows him after a refresh, not before.
    EXPECT_EQ(FriendRows().size(), 1u);
    ASSERT_TRUE(Click(Tab("PanelRequestFriend/BtnClose")));
    // Skips the cooldown, which would otherwise turn the click into a pop-up.
    TemporaryData::delay_GetFriendList = 0;
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    RunFor(0.3);
    // These rows come from a new load, so the second one shows that the backend recorded the
    // approval too.
    EXPECT_EQ(FriendRows().size(), 2u);
    EXPECT_EQ(TextOf(Tab("FriendList/TxtFriendCount")), "(2/50)");
}

TEST_F(FriendsTabTest, RejectingRemovesTheRowWithoutAskingEvenAtTheLimit) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(OpenRequests());
    auto rows = StatusRows("PanelRequestFriend");
    ASSERT_EQ(rows.size(), 1u);
    // The same count that blocks an approval; rejecting must not look at it.
    DataCenter::playerInfo.friendsCount = 50;
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "PanelChoice/BtnReject"));
    RunFor(0.3);
    // No pop-up means neither a question first nor a message about the limit.
    EXPECT_EQ(PopUpText(), "");
    EXPECT_TRUE(StatusRows("PanelRequestFriend").empty());
    EXPECT_FALSE(ModelHolds("request", kEkaId));

    // Shown again, the panel loads again: nothing left.
    ASSERT_TRUE(Click(Tab("PanelRequestFriend/BtnClose")));
    ASSERT_TRUE(OpenRequests());
    EXPECT_TRUE(StatusRows("PanelRequestFriend").empty());
    EXPECT_TRUE(Shown(Tab("PanelRequestFriend/ObjZonk")));
    // Counted over the whole test, so reopening the panel did not send the rejection again.
    EXPECT_EQ(FunctionCalls("RejectFriendRequest"), 1);
}

TEST_F(FriendsTabTest, DeletingAFriendAsksThenRemovesHisRowAndLowersTheCount) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_EQ(FriendRows().size(), 1u);
    ASSERT_TRUE(ClickIn(FriendRows()[0]->gameObject(), "BtnDetail"));
    // The detail sits beside the friends tab, not below it, so its path is written out instead of
    // built with Tab().
    const std::string detail = "CanvasMenuRoot/CanvasRootParent/FriendDetail";
    ASSERT_TRUE(Shown(detail));
    EXPECT_EQ(Find(detail + "/Panel/ProfileAvatar/TxtName")->GetComponent<ui::Text>()->PlainText(), "Sari");

    // Scripted before the click but used only after the answer: the delete button just asks, and
    // Yes sends the request.
    localBackend()->ScriptReply("DeleteFriend", Envelope(500, "tidak bisa"));
    ASSERT_TRUE(Click(detail + "/Panel/BtnDelete"));
    EXPECT_EQ(PopUpText(), "Yakin ingin hapus pertemanan ?");
    AnswerYes();
    RunFor(0.2);
    EXPECT_EQ(PopUpText(), "Error : tidak bisa");
    ClosePopUp();
    EXPECT_EQ(FriendRows().size(), 1u) << "friend kept";

    // His row went with a reload meanwhile: the detail still closes and the count goes down.
    TemporaryData::delay_GetFriendList = 0;
    // Called on the manager instead of clicked, since the detail is still open at this point.
    Find(Tab("FriendList"))->GetComponent<FriendListManager>()->BtnAction_Refresh();
    RunFor(0.3);
    const int events = FriendTrackerEvents();
    // The scripted refusal was used up by the first attempt, so this delete is answered by the
    // local backend itself.
    ASSERT_TRUE(Click(detail + "/Panel/BtnDelete"));
    AnswerYes();
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Teman berhasil dihapus");
    ClosePopUp();
    EXPECT_FALSE(Shown(detail));
    // The count goes from 1 to 0 although a row is still listed; the two agree again after the
    // next refresh.
    EXPECT_EQ(DataCenter::playerInfo.friendsCount, 0);
    EXPECT_EQ(FriendTrackerEvents(), events + 1);
    RunFor(0.1);
    EXPECT_EQ(FriendRows().size(), 1u) << "the reloaded row is not the one the detail was opened from";

    TemporaryData::delay_GetFriendList = 0;
    ASSERT_TRUE(Click(Tab("FriendList/BtnRefresh")));
    RunFor(0.3);
    EXPECT_TRUE(FriendRows().empty()) << "the server ended the friendship";
}

TEST_F(FriendsTabTest, TheOwnIdIsCopiedAndTheTutorialShowsOncePerDevice) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(Click(Tab("BtnCopyId")));
    EXPECT_EQ(services::Clipboard::GetText(), kBudiId);
    EXPECT_EQ(PopUpText(), "ID berhasil disalin ke papan klip.");
    ClosePopUp();
    ASSERT_TRUE(ClickIn(FriendRows()[0]->gameObject(), "BtnChat"));
    // The row's chat button leads to nothing but this notice.
    EXPECT_EQ(PopUpText(), "Fitur masih dalam pengembangan, ditunggu yaa~");
    ClosePopUp();
    // Null means that the tutorial object is gone; Shown could not tell that from a hidden one.
    EXPECT_EQ(Find("CanvasMenuRoot/CanvasRootParent/TutorialFriend"), nullptr) << "closed by its button";
}

} // namespace
