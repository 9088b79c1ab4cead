// The RESULT tab's leaderboard widget on the local backend, signed in as
// Budi: created once, the podium and the paged table with its badges, dead
// time and value texts, an empty board and the failures.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/history/HistoryAndLeaderboardManager.hpp"
#include "client/menu/leaderboard/LeaderboardManager.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerTable.hpp"
#include "client/menu/leaderboard/LeaderboardWinnerUnit.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"

namespace {

using namespace menu_test;

constexpr const char* kTab = "CanvasMenuRoot/CanvasRootParent/CanvasResult";
constexpr const char* kBoard = "CanvasMenuRoot/CanvasRootParent/CanvasResult/LeaderboardParent/Leaderboard";

// Builds entries already in rank order: positions count from 0, names from 1, and values fall by
// 100. Entry 0 is "Pemain 1" with 20000, and entry 24 is "Pemain 25" with 17600. The avatar is
// JSON text held in a string, not a nested object.
Json Entries(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(Json{{"playFabId", "P" + std::to_string(i)}, {"displayName", "Pemain " + std::to_string(i + 1)},
                            {"statValue", 20000 - i * 100}, {"position", i},
                            {"profile", {{"playerId", "P" + std::to_string(i)}, {"avatarUrl", R"({"FEM":0,"AVA":1})"}}}});
    return list;
}

class LeaderboardTest : public FriendsFixture {
protected:
    // Goes from boot to a loaded board and stops with false at the first step that fails. The
    // board helpers below look the widget up without a null check, so tests assert this result
    // before using them.
    bool OpenBoard(const Json& entries) {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        // Queued before the tab is opened, so the answer is waiting whenever the board sends its
        // request.
        localBackend()->ScriptReply("GetLeaderboard", Json{{"leaderboard", entries}});
        if (!Click("CanvasUpDown/Footer/TglResult")) return false;
        if (!RunUntil([] { return Shown(std::string(kTab) + "/BtnLeaderboard"); }, 120)) return false;
        RunFor(0.3);
        if (!PopUpText().empty()) ClosePopUp();  // the history's own messages are not looked at here
        if (!Click(std::string(kTab) + "/BtnLeaderboard")) return false;
        // The widget does not exist until the button has been handled, so it is looked up before
        // its loading state is read.
        return RunUntil([] { return Find(kBoard) && !Find(kBoard)->GetComponent<LeaderboardManager>()->IsLoading(); }, 120);
    }
    static LeaderboardManager* Board() { return Find(kBoard)->GetComponent<LeaderboardManager>(); }
    static LeaderboardWinnerTable* Table() { return Board()->winnerTable.Get(); }
    // Counts rows by their own active flag. Rows that a page does not need stay under the parent
    // but inactive, so the child count alone would be too high.
    static int ShownRows() {
        int shown = 0;
        for (int i = 0; i < Table()->winParent->childCount(); ++i)
            if (Table()->winParent->GetChild(i)->gameObject()->activeSelf()) ++shown;
        return shown;
    }
    // The index is the row's place on the current page, not its rank: on page 3, row 0 holds the
    // 21st player.
    static LeaderboardWinnerUnit* Row(int i) {
        return Table()->winParent->GetChild(i)->gameObject()->GetComponent<LeaderboardWinnerUnit>();
    }
    static std::string Name(LeaderboardWinnerUnit* place) { return place->profileAvatar->txtName->PlainText(); }
    // Waits out the dead time after the click, so calls can follow one another and each turns a
    // page. The result tells whether the button could be clicked, not whether the page changed.
    bool Page(bool next) {
        const bool clicked = Click(std::string(kBoard) + (next ? "/WinnerTable/BtnNext" : "/WinnerTable/BtnPrev"));
        RunFor(0.6);
        return clicked;
    }
};

TEST_F(LeaderboardTest, ThePodiumAndTheTablePages) {
    // 25 entries at ten rows a page make three pages of 10, 10 and 5.
    ASSERT_TRUE(OpenBoard(Entries(25)));
    EXPECT_EQ(Name(Board()->top3Leaderboard[0].Get()), "Pemain 1");
    EXPECT_EQ(Name(Board()->top3Leaderboard[2].Get()), "Pemain 3");
    // The value is written with a dot between thousands, as 20000 becomes "20.000".
    EXPECT_EQ(Board()->top3Leaderboard[0]->txtStatisticValue->text, "20.000");
    EXPECT_EQ(Table()->txtPage->text, "1/3");
    EXPECT_EQ(ShownRows(), 10);
    EXPECT_EQ(Name(Row(0)), "Pemain 1") << "the first three appear on the podium and in the table";
    EXPECT_EQ(Row(0)->txtRank->text, "1.");
    EXPECT_EQ(Row(0)->imgBadge->sprite, "badge_gold");
    EXPECT_EQ(Row(2)->imgBadge->sprite, "badge_bronze");
    // Ranks one to three have a medal badge; row 3 is the fourth player and the first without one.
    EXPECT_EQ(Row(3)->imgBadge->sprite, "badge_none");
    EXPECT_TRUE(Table()->objNext->activeSelf());
    EXPECT_FALSE(Table()->objPrev->activeSelf());

    RunFor(0.6);  // the first page's own dead time
    ASSERT_TRUE(Page(true));
    ASSERT_TRUE(Page(true));
    EXPECT_EQ(Table()->txtPage->text, "3/3");
    EXPECT_EQ(ShownRows(), 5);
    // Two full pages hold players 1 to 20, so the last page starts at index 20, which is named
    // "Pemain 21".
    EXPECT_EQ(Name(Row(0)), "Pemain 21");
    EXPECT_FALSE(Table()->objNext->activeSelf());
    EXPECT_TRUE(Table()->objPrev->activeSelf());

    // Two taps 0.3 s apart move one page.
    ASSERT_TRUE(Click(std::string(kBoard) + "/WinnerTable/BtnPrev"));
    RunFor(0.3);
    ASSERT_TRUE(Click(std::string(kBoard) + "/WinnerTable/BtnPrev"));
    RunFor(0.1);
    // The first tap goes from page 3 to page 2. The second falls within the dead time and is
    // dropped; had it counted, the page would be 1.
    EXPECT_EQ(Table()->CurrentPage(), 2);
    EXPECT_EQ(ShownRows(), 10);

    // The widget is made once per visit: looking again sends nothing.
    int asked = 0;
    // The comparison adds 1 for a matching request and 0 for others. Taking the count before and
    // after the tab switches keeps the check independent of how many requests the opening needed.
    for (const auto& request : localBackend()->Requests()) asked += request.api == "GetLeaderboard";
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnHistory"));
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnLeaderboard"));
    RunFor(0.2);
    int again = 0;
    for (const auto& request : localBackend()->Requests()) again += request.api == "GetLeaderboard";
    EXPECT_EQ(again, asked);
}

// Fewer entries than podium places: the third place must stay blank, and the table must still
// report one page rather than none.
TEST_F(LeaderboardTest, TwoEntriesFillTwoPlacesAndOnePage) {
    ASSERT_TRUE(OpenBoard(Entries(2)));
    EXPECT_EQ(Name(Board()->top3Leaderboard[1].Get()), "Pemain 2");
    EXPECT_EQ(Name(Board()->top3Leaderboard[2].Get()), "") << "the third place stays reset";
    EXPECT_EQ(Table()->txtPage->text, "1/1");
    EXPECT_EQ(ShownRows(), 2);
    EXPECT_FALSE(Table()->objNext->activeSelf());
}

TEST_F(LeaderboardTest, AnEmptyBoardStaysReset) {
    // An empty list is a successful answer, so loading ends and OpenBoard returns true. What is
    // checked afterwards is the reset state, with no rows and no page buttons.
    ASSERT_TRUE(OpenBoard(Json::array()));
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_FALSE(Table()->objNext->activeSelf());
    EXPECT_FALSE(Table()->objPrev->activeSelf());
    EXPECT_EQ(Name(Board()->top3Leaderboard[0].Get()), "");
}

// A new setting has no currency, so the size is ignored and the number stands alone. Once a
// currency is set, the same number is followed by its sprite, wrapped in a size tag that takes
// currencySize.
TEST_F(LeaderboardTest, ValuesTakeTheCurrencyIconUnlessItIsNone) {
    LeaderboardSetting setting;
    setting.currencySize = 40;
    EXPECT_EQ(LeaderboardValueText(12345, setting), "12.345");
    setting.currencyId = CURRENCY::MC;
    EXPECT_EQ(LeaderboardValueText(12345, setting), "12.345 <size=40><sprite=3></size>");
}

TEST_F(LeaderboardTest, FailuresSayWhyAndLeaveTheBoardReset) {
    // The steps are written out here because OpenBoard would queue a successful reply.
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    localBackend()->ScriptFailure("GetLeaderboard", backend::BackendError::Make(1277, "LeaderboardNotFound", "none"));
    ASSERT_TRUE(Click("CanvasUpDown/Footer/TglResult"));
    RunFor(0.5);
    // A message from the history would otherwise be read as the leaderboard's failure text.
    if (!PopUpText().empty()) ClosePopUp();
    ASSERT_TRUE(Click(std::string(kTab) + "/BtnLeaderboard"));
    RunFor(0.3);
    // This error has a message of its own, while the second failure below falls back to the
    // general server text with the error name in brackets.
    EXPECT_EQ(PopUpText(), "Leaderboard tidak tersedia");
    EXPECT_EQ(ShownRows(), 0);
    // Closed so that the next text read can only come from the second failure.
    ClosePopUp();
    localBackend()->ScriptFailure("GetLeaderboard", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    // Switching tabs would not ask again, since the widget is kept for the visit, so the setup is
    // called directly with the settings the tab itself holds.
    Board()->SetupLeaderboard(Find(kTab)->GetComponent<HistoryAndLeaderboardManager>()->leaderboardSetting);
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ServiceUnavailable] , silahkan coba lagi.");
}

} // namespace
