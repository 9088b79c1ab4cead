// The RESULT tab's match history on the local backend, signed in as Budi:
// pages with their cache and limits, the retry pop-ups, a refresh, the duel
// and rumble rows, the rumble countdown across a spell in the background, and
// the balance check that offers a coin difference once.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/history/HistoryMatchContentDuel.hpp"
#include "client/menu/history/HistoryMatchContentRumble.hpp"
#include "client/menu/history/HistoryMatchManager.hpp"
#include "client/menu/history/HistoryMatchRumbleDetail.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"

namespace {

using namespace menu_test;

constexpr const char* kResultTab = "CanvasMenuRoot/CanvasRootParent/CanvasResult";
constexpr const char* kList = "CanvasMenuRoot/CanvasRootParent/CanvasResult/HistoryMatch";

// AvatarUrl is a string that itself holds JSON, not a nested object, so its reader has to parse it
// a second time.
Json Member(const char* id, const char* name, int score, int rank, int reward) {
    return Json{{"profile", {{"AvatarUrl", R"({"FEM":1,"AVA":2})"}, {"DisplayName", name}, {"PlayerId", id}}},
                {"rank", rank}, {"reward", reward}, {"score", score}, {"mmr", 0}, {"streak", 0}, {"status", ""}};
}

// Builds one duel entry as the server lists it. The top-level score, rank and reward are fixed at
// a winner's values whatever the status, so a test that needs another outcome passes its own
// members.
Json Duel(const std::string& status, Json members = Json()) {
    // Null means "not given" and brings in Budi with 900 against Sari with 700. An empty array is
    // not null and would stay a duel without members.
    if (members.is_null())
        members = Json::array({Member(kBudiId, "Budi", 900, 1, 500), Member(kSariId, "Sari", 700, 2, 0)});
    return Json{{"title", "Jewel Catch"}, {"mode", "one-vs-one"}, {"rewardPools", 1000}, {"participant", 2}, {"capacity", 2},
                {"status", status}, {"score", 900}, {"timestamp", 0}, {"rank", 1}, {"reward", 500}, {"members", members}};
}

// The timestamp is the end of the rumble in milliseconds since the Unix epoch; 0 stands for no
// end. The participant count is fixed at 4 and does not follow the number of members passed.
Json Rumble(const std::string& status, int64_t timestamp, Json members) {
    return Json{{"title", "Jewel Catch"}, {"mode", "one-vs-many"}, {"rewardPools", 5000}, {"participant", 4}, {"capacity", 10},
                {"status", status}, {"score", 800}, {"timestamp", timestamp}, {"rank", 2}, {"reward", 1200}, {"members", members}};
}

// Wraps the entries in the envelope of a good answer: code 200 and an array under
// detail.histories. The failure test breaks these two conditions in turn.
Json Page(const Json& histories) {
    return Json{{"code", 200}, {"message", ""}, {"detail", {{"profile", Json::object()}, {"histories", histories}}}};
}

Json Duels(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(Duel("win"));
    return list;
}

// Drives the RESULT tab through real clicks and scripted answers. The helpers look the manager and
// its rows up again on each call, so they stay right after a page change has replaced the rows.
class MatchHistoryTest : public FriendsFixture {
protected:
    /// Signs in as Budi, enters the menu, runs `script` (the backend's answers
    /// for the tab's first requests) and opens the tab; true once its first page ended.
    bool OpenResultTab(const std::function<void()>& script = nullptr) {
        // The order matters: the script runs after the menu is entered but before the tab is
        // clicked, because that click sends the tab's first requests and their answers must
        // already be queued.
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        if (script) script();
        if (!Click("CanvasUpDown/Footer/TglResult")) return false;
        // The list has to exist before its manager can be asked, hence the order of the two
        // conditions.
        return RunUntil([] { return Find(kList) && !Manager()->IsLoading(); }, 120);
    }
    static HistoryMatchManager* Manager() { return Find(kList)->GetComponent<HistoryMatchManager>(); }
    // Collects the live rows of one kind in display order. Rows with another component are
    // skipped, so duel and rumble rows can be counted separately on a mixed page.
    template <class T>
    static std::vector<T*> Rows() {
        std::vector<T*> rows;
        engine::Transform* parent = Manager()->historyParent.Get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            // Destroyed rows stay among the children until the engine removes them; counting them
            // would mix the old page into the new one.
            if (child->isDestroyPending()) continue;
            if (auto* row = child->GetComponent<T>()) rows.push_back(row);
        }
        return rows;
    }
    // Counts calls under either form: a request sent directly under the name, or a server function
    // called through ExecuteFunction, whose real name is in the body's functionName. Tests compare
    // two counts rather than absolute numbers, as opening the tab already sends some.
    int Requests(const std::string& api) const {
        int count = 0;
        for (const auto& request : localBackend()->Requests()) {
            if (request.api == api) ++count;
            if (request.api != "ExecuteFunction") continue;
            const Json parsed = jsonrecord::ParseJson(request.json);
            if (parsed.is_object() && parsed.value("functionName", "") == api) ++count;
        }
        return count;
    }
    // Presses next or previous and gives the page 0.2 seconds to arrive. A disabled button returns
    // false without a click, so ASSERT_TRUE(Move(...)) also checks that the move was allowed.
    bool Move(bool next) {
        ui::Button* button = next ? Manager()->btnNext.Get() : Manager()->btnPrev.Get();
        if (!button->interactable) return false;
        const bool clicked = ui::EventSystem::Click(button->gameObject());
        RunFor(0.2);
        return clicked;
    }
    static std::string PageText() { return Manager()->txtPage->text; }
    // A missing label reads the same as an empty one, so an expectation of "" accepts both.
    static std::string Plain(ui::Text* text) { return text ? text->PlainText() : std::string(); }
};

TEST_F(MatchHistoryTest, PagesLoadOnceAndTheNextButtonNeedsAFullPage) {
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Page(Duels(10)));
    }));
    EXPECT_EQ(PageText(), "1/50");
    EXPECT_EQ(Rows<HistoryMatchContentDuel>().size(), 10u);
    EXPECT_TRUE(Manager()->btnNext->interactable);
    EXPECT_FALSE(Manager()->btnPrev->interactable);

    // Nine entries arrive but eight rows are built, because no row type exists for the ninth
    // entry's mode. With fewer than the ten asked for, there is no further page.
    Json nine = Duels(8);
    nine.push_back(Json{{"title", "Jewel Catch"}, {"mode", "one-vs-all"}});  // shown by no row
    localBackend()->ScriptReply("GetMatchHistory", Page(nine));
    ASSERT_TRUE(Move(true));
    EXPECT_EQ(PageText(), "2/50");
    EXPECT_EQ(Rows<HistoryMatchContentDuel>().size(), 8u);
    EXPECT_FALSE(Manager()->btnNext->interactable) << "nine entries: the last page";
    // Read after page 2 has loaded, so any request made by going back would raise the count.
    const int loads = Requests("GetMatchHistory");
    ASSERT_TRUE(Move(false));
    EXPECT_EQ(PageText(), "1/50");
    EXPECT_EQ(Requests("GetMatchHistory"), loads) << "page 1 comes from the cache";
    EXPECT_EQ(Rows<HistoryMatchContentDuel>().size(), 10u);
    EXPECT_FALSE(Manager()->btnPrev->interactable);

    // The fiftieth page ends the history even when full (after a refresh, which empties the cache).
    localBackend()->ScriptReply("GetMatchHistory", Page(Duels(10)), 60);
    // Lifts the waiting time between refreshes; otherwise the call below would be refused with the
    // pop-up that asks to wait.
    TemporaryData::delay_GetMatchHistory = 0;
    Manager()->BtnAction_Refresh();
    RunFor(0.2);
    // The refresh loads page 1, then 49 moves load pages 2 to 50. With the cache emptied that
    // takes 50 of the 60 scripted answers.
    for (int page = 2; page <= 50; ++page) ASSERT_TRUE(Move(true)) << page;
    EXPECT_EQ(PageText(), "50/50");
    EXPECT_FALSE(Manager()->btnNext->interactable);
    // The newest request is the one for page 50. With ten entries a page it skips the 49 pages
    // before it: 49 * 10 = 490.
    const Json asked = jsonrecord::ParseJson(localBackend()->Requests().back().json);
    EXPECT_EQ(asked["functionParameter"], (Json{{"limit", 10}, {"offset", 490}}));
}

// Three kinds of failure lead to the same question: an error code inside an answer, a failed call,
// and a good code with unusable data. The number in brackets goes up by one with each failure in a
// row.
TEST_F(MatchHistoryTest, AFailedPageAsksToTryAgain) {
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Json{{"code", 500}, {"message", "x"}});
    }));
    EXPECT_EQ(PopUpText(), "Gagal mengambil data [1], ingin coba kembali ?");
    EXPECT_FALSE(Manager()->btnNext->interactable);
    // Scripted before the answer to the pop-up, since saying yes sends the request again. The same
    // order holds for the next two rounds.
    localBackend()->ScriptFailure("GetMatchHistory", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    AnswerYes();
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Gagal mengambil data [2], ingin coba kembali ?");
    // Code 200 alone is not enough: histories is a string here instead of an array, and the page
    // counts as failed.
    localBackend()->ScriptReply("GetMatchHistory", Json{{"code", 200}, {"message", ""}, {"detail", {{"histories", "?"}}}});
    AnswerYes();
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Gagal mengambil data [3], ingin coba kembali ?");
    localBackend()->ScriptReply("GetMatchHistory", Page(Duels(3)));
    AnswerYes();
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "");
    EXPECT_EQ(Rows<HistoryMatchContentDuel>().size(), 3u);
}

TEST_F(MatchHistoryTest, ARefreshStartsAgainOnPageOneAndDropsAnswersOfBefore) {
    ASSERT_TRUE(OpenResultTab([&] {
        // Three full pages, one for the tab's opening and one for each of the two moves below.
        localBackend()->ScriptReply("GetMatchHistory", Page(Duels(10)), 3);
    }));
    ASSERT_TRUE(Move(true));
    ASSERT_TRUE(Move(true));
    EXPECT_EQ(PageText(), "3/50");
    // Pressed too soon after the last load, so the player is told to wait and the list stays on
    // page 3.
    ASSERT_TRUE(Click(std::string(kList) + "/BtnRefresh"));
    EXPECT_EQ(PopUpText(), "Tunggu 10 detik untuk refresh.");
    ClosePopUp();

    // A page asked for before the refresh answers after it: dropped.
    TemporaryData::delay_GetMatchHistory = 0;
    // Answers now take twenty frames, which leaves room to refresh while page 4 is still on its
    // way.
    localBackend()->SetLatencyFrames(20);
    localBackend()->ScriptReply("GetMatchHistory", Page(Duels(10)));
    ASSERT_TRUE(ui::EventSystem::Click(Manager()->btnNext->gameObject()));  // page 4, answered late
    // A single frame passes, far fewer than the twenty needed, so the request is out but
    // unanswered when the refresh comes. The ten duels are scripted for it first and the two duels
    // for the refresh after it.
    Step();
    localBackend()->ScriptReply("GetMatchHistory", Page(Duels(2)));
    ASSERT_TRUE(Click(std::string(kList) + "/BtnRefresh"));
    // The page number goes back at once, before the new page 1 has arrived.
    EXPECT_EQ(PageText(), "1/50");
    EXPECT_FALSE(Manager()->btnPrev->interactable);
    RunFor(1.0);
    // The row count tells the answers apart: ten rows would mean that the late page 4 had been
    // accepted.
    EXPECT_EQ(Rows<HistoryMatchContentDuel>().size(), 2u) << "page 1 from the server, not the late page 4";
    EXPECT_FALSE(Manager()->btnNext->interactable);
}

TEST_F(MatchHistoryTest, DuelRowsShowTheOutcomeOfTheirStatus) {
    // One entry for each status, in the order the rows are checked below. The lost duel lists Budi
    // alone, to cover a row without an opponent.
    Json entries = Json::array({Duel("win"), Duel("pending"), Duel("default"),
                                Duel("lose", Json::array({Member(kBudiId, "Budi", 900, 2, 0)}))});
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Page(entries));
    }));
    const auto rows = Rows<HistoryMatchContentDuel>();
    ASSERT_EQ(rows.size(), 4u);
    // Built with the client's own formatter, so the comparison covers amount and sign without
    // repeating the markup here.
    const std::string reward = DataCenter::GetFormatStringCurrency(CURRENCY::MC, "+500", 55);
    EXPECT_EQ(rows[0]->profileOpponent->txtName->PlainText(), "Sari");
    EXPECT_EQ(rows[0]->profileOpponent->txtScore->text, "700");
    EXPECT_EQ(rows[0]->profileSelf->txtReward->text, reward);
    EXPECT_TRUE(rows[0]->labelStatusParent->Find("win")->gameObject()->activeSelf());
    EXPECT_EQ(rows[0]->profileSelf->txtSelfScore->text, "900");
    // The entry carries a reward of 500, but a pending duel must not show it yet.
    EXPECT_EQ(rows[1]->profileSelf->txtReward->text, "");
    EXPECT_TRUE(rows[1]->profileOpponent->defaultAvatar->activeSelf()) << "pending: the template's look";
    EXPECT_EQ(rows[2]->profileSelf->txtReward->text, reward);
    EXPECT_FALSE(rows[2]->profileOpponent->defaultAvatar->activeSelf());
    EXPECT_EQ(rows[3]->profileOpponent->txtName->PlainText(), "") << "a duel of one shows no opponent";
    // The banner is loaded after the row is built, so it needs a moment before its sprite can be
    // checked.
    RunFor(0.2);
    EXPECT_EQ(rows[0]->panelBackground->sprite, "bannerGame_JewelCatch");
    // The four rows share one title, so they leave a single entry in the shared banner store.
    EXPECT_EQ(HistoryMatchManager::assetGameHistory.size(), 1u);
}

TEST_F(MatchHistoryTest, RumbleRowsAndTheirDetailWithItsCountdown) {
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Page(Json::array()));
    }));
    // The end, 1 day, 2 hours, 3 minutes and 10 seconds from the server's time now.
    const int64_t end = (DataCenter::serverTime.ToUnixSeconds() + 86400 + 2 * 3600 + 3 * 60 + 10) * 1000;
    // Sari is rank 1 and Budi, the signed-in player, rank 2. All three rumbles below use this
    // list; they differ in status and end.
    Json members = Json::array({Member(kSariId, "Sari", 950, 1, 3000), Member(kBudiId, "Budi", 800, 2, 1200)});
    localBackend()->ScriptReply("GetMatchHistory", Page(Json::array({Rumble("pending", end, members), Rumble("win", 0, members),
                                                                     Rumble("pending", 0, members)})));
    TemporaryData::delay_GetMatchHistory = 0;
    Manager()->BtnAction_Refresh();
    RunFor(0.2);
    const auto rows = Rows<HistoryMatchContentRumble>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtStatus->text, "Menunggu pemain ...");
    EXPECT_TRUE(rows[0]->objStatusPending->activeSelf());
    EXPECT_FALSE(rows[0]->objStatusRank->activeSelf());
    EXPECT_EQ(rows[0]->txtParticipant->text, "4/10");
    EXPECT_EQ(rows[1]->txtStatus->text, "Berakhir");
    EXPECT_EQ(rows[1]->profileSelf->txtRank->text, "Juara 2");
    EXPECT_TRUE(rows[1]->profileMembers[1]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[1]->profileMembers[2]->gameObject()->activeSelf()) << "two members: the third place stays as it was";

    const std::string detail = "CanvasMenuRoot/CanvasRootParent/RumbleDetail";
    // Loading has moved the server clock on. Setting it back to exactly 93790 seconds before the
    // end (86400 + 7200 + 180 + 10) makes the countdown texts below exact.
    DataCenter::serverTime = engine::DateTime::FromUnixSeconds(end / 1000 - (86400 + 2 * 3600 + 3 * 60 + 10))->WithKind(engine::DateTimeKind::Utc);
    ASSERT_TRUE(ClickIn(rows[0]->gameObject(), "BtnDetail"));
    auto* countdown = Find(detail)->GetComponent<HistoryMatchRumbleDetail>();
    // 2:3:10 were left, and the step taken on opening already brings it to 2:3:9. The parts are
    // not padded with zeros.
    EXPECT_EQ(countdown->txtTimerEvent->text, "1 Hari - 2:3:9") << "the first step at once";
    EXPECT_EQ(countdown->profileSelf->txtReward->text, "??");
    EXPECT_EQ(countdown->profileSelf->txtRank->text, "??");
    // Two more one-second steps, with a small margin so that the second has surely run: 9 becomes
    // 7.
    RunFor(2.05);
    EXPECT_EQ(countdown->txtTimerEvent->text, "1 Hari - 2:3:7");
    Background(60);
    RunFor(0.5);
    // From 2:3:7 to 2:2:6 is 61 seconds: the sixty spent in the background and one ordinary step.
    EXPECT_EQ(countdown->txtTimerEvent->text, "1 Hari - 2:2:6") << "the minute in the background counts";
    ASSERT_TRUE(Click(detail + "/Panel/BtnClose"));
    // Lets the closed detail disappear, so that the next lookup under the same path finds the new
    // one.
    RunFor(0.1);
    EXPECT_EQ(Find(detail), nullptr);

    ASSERT_TRUE(ClickIn(rows[1]->gameObject(), "BtnDetail"));
    // Fetched again because the earlier component went away with its panel.
    countdown = Find(detail)->GetComponent<HistoryMatchRumbleDetail>();
    EXPECT_EQ(countdown->txtTimerEvent->text, "Waktu Habis");
    EXPECT_EQ(countdown->profileSelf->txtRank->text, "2.");
    EXPECT_EQ(countdown->profileMember[0]->txtName->PlainText(), "Sari") << "sorted by rank";
    EXPECT_EQ(countdown->profileMember[0]->txtReward->text, DataCenter::GetFormatStringCurrency(CURRENCY::MC, "3000", 40));
    ASSERT_TRUE(Click(detail + "/Panel/BtnClose"));
    RunFor(0.1);

    ASSERT_TRUE(ClickIn(rows[2]->gameObject(), "BtnDetail"));
    countdown = Find(detail)->GetComponent<HistoryMatchRumbleDetail>();
    EXPECT_EQ(countdown->txtTimerEvent->text, "Waktu Habis") << "pending without an end";
    EXPECT_EQ(countdown->profileSelf->txtReward->text, "??");
}

TEST_F(MatchHistoryTest, TheBalanceCheckOffersACoinDifferenceOnce) {
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Page(Duels(1)), 5);
    }));
    RunFor(0.3);
    EXPECT_EQ(Find("CanvasMenuRoot/CanvasRootParent/PopupRewardMC"), nullptr) << "the server holds what the wallet shows";

    // The balance the client holds before the check; the expected amounts are built on it instead
    // of on a fixed number.
    const int local = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC);
    // The server reports 50 coins more than the client shows, and that difference is what the
    // pop-up has to offer.
    Json wallet{{"inventory", Json::array()}, {"virtualCurrency", {{"MC", local + 50}}}};
    // Two answers, one for each of the two refreshes, so the second check sees the same difference
    // while the first pop-up is still open.
    localBackend()->ScriptReply("GetUserInventory", wallet, 2);
    TemporaryData::delay_GetMatchHistory = 0;
    ASSERT_TRUE(Click(std::string(kList) + "/BtnRefresh"));
    RunFor(0.3);
    const std::string popup = "CanvasMenuRoot/CanvasRootParent/PopupRewardMC";
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(TextOf(popup + "/Panel/TxtCurrencyReward"), "+50");
    // Another check while it is open offers nothing more.
    TemporaryData::delay_GetMatchHistory = 0;
    Manager()->BtnAction_Refresh();
    RunFor(0.3);
    int popups = 0;
    // A lookup by path would find one pop-up even if there were two, so the children are counted.
    for (int i = 0; i < Find("CanvasMenuRoot/CanvasRootParent")->transform()->childCount(); ++i)
        if (Find("CanvasMenuRoot/CanvasRootParent")->transform()->GetChild(i)->gameObject()->name == "PopupRewardMC") ++popups;
    EXPECT_EQ(popups, 1);
    ASSERT_TRUE(Click(popup + "/Panel/BtnOK"));
    RunFor(1.0);
    // After OK the local balance has caught up with the server's, and the 50 coins were added
    // once, not twice.
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::MC), local + 50);
}

TEST_F(MatchHistoryTest, TheBalanceQueryTriesThreeTimesThenOnceAPerCheck) {
    ASSERT_TRUE(OpenResultTab([&] {
        localBackend()->ScriptReply("GetMatchHistory", Page(Duels(1)), 5);
        localBackend()->ScriptFailure("GetUserInventory", backend::BackendError::Make(1123, "ServiceUnavailable", "down"), 5);
    }));
    // The first attempt has already gone out by the time the tab is open, so two more make the
    // three.
    const int before = Requests("GetUserInventory");
    // Longer than the two waits of a second, so a fourth attempt would show in the count.
    RunFor(3.0);
    EXPECT_EQ(Requests("GetUserInventory"), before + 2) << "three attempts in all, a second apart";
    EXPECT_EQ(Manager()->RetryCount(), 0);
    TemporaryData::delay_GetMatchHistory = 0;
    // This new check gets one attempt: the round of three is not repeated after it has been used
    // up, and the count rises from +2 to +3.
    ASSERT_TRUE(Click(std::string(kList) + "/BtnRefresh"));
    RunFor(3.0);
    EXPECT_EQ(Requests("GetUserInventory"), before + 3) << "a single attempt until one succeeds";
    // A failed balance query stays silent; the player is not asked to try again.
    EXPECT_EQ(PopUpText(), "");
}

} // namespace
