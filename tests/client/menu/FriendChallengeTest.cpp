// Friend challenges on the local backend, signed in as Budi: the invite
// panel with its events, tiers and quota, the challenge sent; the challenge
// list with its row states, accepted without a reload, refused; and a
// challenge played with its token and hand-over record.
#include <string>

#include <gtest/gtest.h>

#include "client/menu/friends/EventPropertyChallengeDisplayer.hpp"
#include "client/menu/friends/FriendChallengeList.hpp"
#include "client/menu/friends/FriendChallengeManager.hpp"
#include "client/menu/friends/FriendChallengeUnit.hpp"
#include "client/menu/friends/FriendUnitDisplayer.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/FriendsFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using namespace menu_test;

constexpr const char* kInvite = "CanvasMenuRoot/CanvasRootParent/FriendChallenge";
// The lobby of the one challenge the local backend lists for Budi when no list is scripted.
constexpr const char* kDemoLobby = "lobby_demo_sari";

// Tests drive the panels by their scene paths and check three places: the texts and buttons, the
// parameters of the cloud calls, and TemporaryData::eventPropertyOnScore, the shared record that
// carries the chosen event from the menu to the game. Where the backend has no fitting data, a
// reply is scripted before the tap that asks for it.
class FriendChallengeTest : public FriendsFixture {
protected:
    // False when the tap fails, the panel is missing or the list is still loading at the limit.
    // After true the rows can be read at once.
    bool OpenChallengeList() {
        if (!Click(Tab("BtnChallengeList"))) return false;
        engine::GameObject* panel = Find(Tab("PanelChallengeList"));
        return panel && RunUntil([panel] { return !panel->GetComponent<FriendChallengeList>()->IsLoading(); }, 120);
    }
    // Gives the live rows in list order, and an empty list when the panel cannot be found.
    static std::vector<FriendChallengeUnit*> Rows() {
        std::vector<FriendChallengeUnit*> rows;
        engine::GameObject* panel = Find(Tab("PanelChallengeList"));
        engine::Transform* parent = panel ? panel->GetComponent<FriendChallengeList>()->listParent.Get() : nullptr;
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i)->gameObject();
            // A destroyed object can still hang under its parent for a while. Without this check a
            // refused row, or the rows before a refresh, would still be counted.
            if (!child->isDestroyPending()) rows.push_back(child->GetComponent<FriendChallengeUnit>());
        }
        return rows;
    }
    // Builds one entry of the server's list. The status, together with host and played, decides
    // what the row shows; the other values are the same for each entry unless another titleId is
    // given.
    static Json Challenge(const std::string& lobby, const std::string& status, bool host, bool played,
                          const std::string& titleId = "ev1") {
        // The avatar is a JSON text inside the JSON, and the timestamp is in milliseconds.
        return Json{{"titleId", titleId}, {"propertyId", "p1"}, {"lobbyId", lobby},
                    {"profile", {{"AvatarUrl", R"({"FEM":2,"AVA":5})"}, {"DisplayName", "Sari"}, {"PlayerId", kSariId}}},
                    {"title", "Jewel Catch"}, {"cost", 0}, {"reward", 1000}, {"status", status}, {"host", host},
                    {"played", played}, {"timestamp", 1814374800000LL}};
    }
    void ScriptChallenges(const Json& list) {
        // Answers the next request for the list only, so it has to be called before the list is
        // opened or refreshed.
        localBackend()->ScriptReply("GetChallengeList", Json{{"code", 200}, {"message", ""}, {"detail", list}});
    }
    /// A tier's rules open their detail by themselves on a new device: closed.
    void CloseRulesDetail() {
        // The wait's result is not an error: when the rules do not open, nothing is closed and the
        // test goes on.
        if (RunUntil([] { return Shown("CanvasDetailTurnament"); }, 30)) Click("CanvasDetailTurnament/Panel/BtnClose");
    }
    /// The parameter of the last call of the cloud function.
    Json LastParameter(const std::string& name) const {
        // Stays null when the function was never called, which no expected object equals.
        Json found;
        for (const auto& request : localBackend()->Requests()) {
            // Other requests are passed over, as only these name a cloud function in their body.
            if (request.api != "ExecuteFunction") continue;
            const Json parsed = jsonrecord::ParseJson(request.json);
            // There is no early exit: a later call overwrites an earlier one, so the last one is
            // returned.
            if (parsed.is_object() && parsed.value("functionName", "") == name) found = parsed.value("functionParameter", Json());
        }
        return found;
    }
};

TEST_F(FriendChallengeTest, AFriendIsInvitedOnATierOfAChallengeEvent) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(ClickIn(FriendRows()[0]->gameObject(), "BtnChallenge"));
    ASSERT_TRUE(Shown(kInvite));
    EXPECT_EQ(TextOf(std::string(kInvite) + "/Panel/TxtTitle"), "Tantang Sari");
    EXPECT_EQ(TextOf(std::string(kInvite) + "/Panel/TxtChallengeLimit"), "(2/5)");
    // The friend's id is kept in a static member when the panel opens, and the request at the end
    // of the path carries it.
    EXPECT_EQ(FriendChallengeManager::friendId, kSariId);
    const std::string entry = std::string(kInvite) + "/Panel/ScrollEvents/Content/EventChallenge";
    ASSERT_TRUE(RunUntil([&] { return Shown(entry); }, 120)) << "shown once its artwork loaded";
    EXPECT_EQ(TextOf(entry + "/TxtGameName"), "Jewel Catch");

    ASSERT_TRUE(Click(entry));
    const std::string tiers = std::string(kInvite) + "/Panel/PanelListProperty";
    ASSERT_TRUE(Shown(tiers));
    EXPECT_EQ(TextOf(tiers + "/TxtTitle"), "Tantang Sari");
    // The expected text comes from DataCenter's own formatter, so the test fixes the words, the
    // currency and the number but not how they are joined.
    EXPECT_EQ(TextOf(tiers + "/TxtInfoTitle"), DataCenter::GetFormatStringCurrency(CURRENCY::MC, "Pilih Pertandingan", 55));
    // The event has two tiers: the rows past them are hidden.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(tiers + "/ScrollProperty/Content/UnitProperty" + std::to_string(i)), i < 2) << i;
    // Choosing the event already fills the shared record, before a tier is picked.
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "ev1");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, "Jewel Catch");

    ASSERT_TRUE(Click(tiers + "/ScrollProperty/Content/UnitProperty0/BtnPlay"));
    const std::string detail = std::string(kInvite) + "/PopupPropertyChallenge";
    ASSERT_TRUE(Shown(detail));
    RunFor(0.3);
    // The rules lie over the tier's detail and would be in the way of the next tap.
    CloseRulesDetail();
    ASSERT_TRUE(Click(detail + "/Panel/BtnChallengeFriend"));
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Tantangan berhasil dikirim, menunggu lawan untuk menerima.");
    // The whole parameter is compared, so a missing field and an extra one both fail.
    EXPECT_EQ(LastParameter("ChallengeFriend"), (Json{{"titleId", "ev1"}, {"propertyId", "p1"}, {"friendId", kSariId}}));
    EXPECT_FALSE(Shown(detail));
    EXPECT_FALSE(Shown(kInvite));
    // After sending, the player is led to the challenge list by the red mark on its tab.
    EXPECT_TRUE(Shown(Tab("BtnChallengeList/RedNotif")));
    ClosePopUp();

    // A refusal of the server keeps the panels as they are.
    localBackend()->ScriptReply("ChallengeFriend", Json{{"code", 400}, {"message", "Batas tantangan kamu sudah habis"}});
    ASSERT_TRUE(ClickIn(FriendRows()[0]->gameObject(), "BtnChallenge"));
    ASSERT_TRUE(Click(entry));
    ASSERT_TRUE(Click(tiers + "/ScrollProperty/Content/UnitProperty0/BtnPlay"));
    // The rules opened by themselves in the first round, so this time there is nothing to close.
    RunFor(0.3);
    ASSERT_TRUE(Click(detail + "/Panel/BtnChallengeFriend"));
    RunFor(0.3);
    EXPECT_EQ(PopUpText(), "Error = Batas tantangan kamu sudah habis");
    // The detail stays open after a refusal, unlike after the success above, so the player can try
    // again from there.
    EXPECT_TRUE(Shown(detail));
}

TEST_F(FriendChallengeTest, AnEmptyNameIsAnonymousInTheTitleOnly) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(ClickIn(FriendRows()[0]->gameObject(), "BtnChallenge"));
    // The panel is first opened by a normal tap and then asked again with an empty name, which no
    // friend in the list has.
    auto* invite = Find(kInvite)->GetComponent<FriendChallengeManager>();
    invite->ShowPanelInviteChallenge("X", "");
    EXPECT_EQ(TextOf(std::string(kInvite) + "/Panel/TxtTitle"), "Tantang Anonim");
    const std::string entry = std::string(kInvite) + "/Panel/ScrollEvents/Content/EventChallenge";
    ASSERT_TRUE(RunUntil([&] { return Shown(entry); }, 120));
    ASSERT_TRUE(Click(entry));
    // The tier list puts the name in as it is: with an empty one the text ends after the space.
    EXPECT_EQ(TextOf(std::string(kInvite) + "/Panel/PanelListProperty/TxtTitle"), "Tantang ");
}

TEST_F(FriendChallengeTest, EachRowShowsTheActionsOfItsState) {
    ASSERT_TRUE(OpenFriendsTab());
    // Waiting differs by host and ready by played, so these two statuses take four entries. The
    // fifth has a status the row does not treat specially. The order matches the cases below.
    ScriptChallenges(Json::array({Challenge("a", "waiting", true, false), Challenge("b", "waiting", false, false),
                                  Challenge("c", "ready", false, false), Challenge("d", "ready", true, true),
                                  Challenge("e", "win", true, true)}));
    ASSERT_TRUE(OpenChallengeList());
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    struct Case {
        const char* status;
        // playable is the button's own flag. It stays true in rows whose battle part is hidden,
        // where the player cannot reach the button; only the row already played switches it off.
        bool confirm, battle, playable;
    };
    const Case cases[] = {
        {"Menunggu konfirmasi lawan ...", false, false, true},
        {"Tentukan pilihanmu ...", true, false, true},
        {"Tantangan diterima, ayo kalahkan lawanmu!", false, true, true},
        {"Tunggu lawanmu selesai bermain.", false, true, false},
        {"", false, false, true},  // another status keeps the template's look
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->txtStatus->text, cases[i].status) << i;
        EXPECT_EQ(rows[i]->objNavConfirm->activeSelf(), cases[i].confirm) << i;
        EXPECT_EQ(rows[i]->objNavBattle->activeSelf(), cases[i].battle) << i;
        EXPECT_EQ(rows[i]->btnPlayBattle->interactable, cases[i].playable) << i;
    }
    EXPECT_EQ(rows[2]->txtStatus->color, engine::Color::FromBytes(2, 172, 14));
    // The host flag chooses the wording: true means Budi sent the challenge, false that he
    // received it.
    EXPECT_EQ(rows[0]->profileFriend->txtName->PlainText(), "Kamu Menantang Sari");
    EXPECT_EQ(rows[1]->profileFriend->txtName->PlainText(), "Kamu Ditantang Sari");
    // 30 June 2027 17:00 UTC, on a device at UTC+7.
    EXPECT_EQ(rows[0]->txtTimer->text, "Berakhir pada :\n01 Jul 2027 - 00:00:00");
    EXPECT_EQ(rows[0]->txtPrizeValue->text, DataCenter::GetFormatStringCurrency(CURRENCY::MC, "1000", 40));
    // The icons arrive after the rows, so some time passes before they are checked.
    RunFor(0.2);
    EXPECT_EQ(FriendChallengeList::assetGameHistory.size(), 1u) << "one icon for the five rows of one game";
    // The last row is checked because it has to get the icon from the one entry that the rows
    // share.
    EXPECT_EQ(rows[4]->iconGame->sprite, "iconGame_JewelCatch");
    EXPECT_EQ(TextOf(Tab("PanelChallengeList/TxtChallengeLimit")), "(2/5)");
    EXPECT_FALSE(Shown(Tab("PanelChallengeList/ObjZonk")));
}

TEST_F(FriendChallengeTest, AReceivedChallengeIsAcceptedWithoutAReloadOrRefused) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(OpenChallengeList());
    ASSERT_EQ(Rows().size(), 1u);
    // The same pointer is read again after the accept, which shows that the row is changed in
    // place and not built anew.
    FriendChallengeUnit* row = Rows()[0];
    EXPECT_EQ(row->Challenge().lobbyId, kDemoLobby);
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavConfirm/BtnAccept"));
    EXPECT_EQ(PopUpText(), "Terima tantangan ini ?");
    AnswerYes();
    RunFor(0.3);
    // The one call is the load when the list was opened; accepting added none.
    EXPECT_EQ(FunctionCalls("GetChallengeList"), 1);
    EXPECT_EQ(row->txtStatus->text, "Tantangan diterima, ayo kalahkan lawanmu!");
    EXPECT_TRUE(row->objNavBattle->activeSelf());
    EXPECT_FALSE(row->objNavConfirm->activeSelf());
    EXPECT_EQ(LastParameter("AcceptChallenge"), (Json{{"lobbyId", kDemoLobby}}));

    // A refusal removes the row; the refresh waits for its cooldown first.
    ASSERT_TRUE(Click(Tab("PanelChallengeList/BtnRefresh")));
    EXPECT_EQ(PopUpText(), "Tunggu 10 detik lagi untuk refresh.");
    ClosePopUp();
    // Sets the cooldown to zero in place of waiting ten seconds.
    TemporaryData::delay_GetFriendChallenge = 0;
    ScriptChallenges(Json::array({Challenge("x", "waiting", false, false)}));
    ASSERT_TRUE(Click(Tab("PanelChallengeList/BtnRefresh")));
    RunFor(0.3);
    // The earlier row is replaced, not joined, by the scripted one.
    ASSERT_EQ(Rows().size(), 1u);
    // Lobby x exists only in the scripted list, so the backend's answer to the refusal is scripted
    // too.
    localBackend()->ScriptReply("DenyChallenge", Json{{"code", 200}, {"message", ""}});
    ASSERT_TRUE(ClickIn(Rows()[0]->gameObject(), "NavConfirm/BtnDeny"));
    EXPECT_EQ(PopUpText(), "Tolak tantangan ini ?");
    AnswerYes();
    RunFor(0.3);
    EXPECT_TRUE(Rows().empty());

    // The refresh above started the cooldown again, so it is cleared once more.
    TemporaryData::delay_GetFriendChallenge = 0;
    ScriptChallenges(Json::array());
    ASSERT_TRUE(Click(Tab("PanelChallengeList/BtnRefresh")));
    RunFor(0.3);
    // An empty list shows its own placeholder, which stays hidden while there are rows.
    EXPECT_TRUE(Shown(Tab("PanelChallengeList/ObjZonk")));
}

TEST_F(FriendChallengeTest, AnAcceptedChallengeIsPlayedWithItsTokenAndHandOver) {
    ASSERT_TRUE(OpenFriendsTab());
    ASSERT_TRUE(OpenChallengeList());
    FriendChallengeUnit* row = Rows()[0];
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavConfirm/BtnAccept"));
    AnswerYes();
    RunFor(0.3);
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavBattle/BtnPlayBattle"));
    // The battle panel is not there right after the tap; the row hands it out once it is ready,
    // and null until then.
    ASSERT_TRUE(RunUntil([row] { return row->BattlePanel() != nullptr; }, 60));
    EventPropertyChallengeDisplayer* battle = row->BattlePanel();
    EXPECT_TRUE(battle->gameObject()->activeInHierarchy());
    CloseRulesDetail();
    EXPECT_EQ(battle->LobbyId(), kDemoLobby);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventProperty.propertyId, "p1");
    // The mode marks the record as a challenge, and the token request later sends the same mode.
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::challenge);
    // The row keeps its panel for another tap.
    battle->gameObject()->SetActive(false);
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavBattle/BtnPlayBattle"));
    // An equal pointer means the hidden panel was shown again and no second one was made.
    EXPECT_EQ(row->BattlePanel(), battle);
    EXPECT_TRUE(battle->gameObject()->activeInHierarchy());

    // A success without a token starts nothing.
    localBackend()->ScriptReply("GenerateGameplayToken", Json{{"code", 200}, {"message", ""}, {"detail", Json::object()}});
    // Created before the tap so that it hears the log line the tap causes.
    testing_support::LogCapture log;
    ASSERT_TRUE(ClickIn(battle->gameObject(), "Panel/BtnGoldenTicket"));
    RunFor(0.3);
    // The text ends after the colon because the scripted reply has an empty message.
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server : ");
    EXPECT_TRUE(log.Contains("without a token"));
    ClosePopUp();

    // The scripted reply is used up, so this second tap gets a real token from the local backend.
    // It also shows that the failed start left the button usable.
    ASSERT_TRUE(ClickIn(battle->gameObject(), "Panel/BtnGoldenTicket"));
    // The event id in the context is empty for a challenge; the lobby id is what ties the play to
    // it.
    EXPECT_EQ(LastParameter("GenerateGameplayToken"),
              (Json{{"titleId", "ev1"}, {"propertyId", "p1"}, {"currencyId", "TG"}, {"mode", "challenge"},
                    {"context", {{"eventId", ""}, {"lobbyId", kDemoLobby}}}}));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_CatchGame"; }, 600));
    // Read after the scene change: the record is static data and outlives the menu's objects,
    // which is how the game gets the opponent, the token and the ticket used.
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    EXPECT_EQ(record.opponentId, kSariId);
    EXPECT_EQ(record.gameName, "Jewel Catch");
    EXPECT_EQ(record.eventStructure.eventID, "ev1");
    EXPECT_EQ(record.ticketCostUsed.currencyType, CURRENCY::TG);
    EXPECT_TRUE(record.isPortrait);
    EXPECT_FALSE(record.tokenPlayEvent.empty());
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 4) << "the result screen takes the ticket";
}

TEST_F(FriendChallengeTest, AChallengeOfAnUnknownEventOpensNoBattlePanel) {
    ASSERT_TRUE(OpenFriendsTab());
    // The challenge is ready to play, but its event id is not among the known events, so the
    // lookup fails only at the tap.
    ScriptChallenges(Json::array({Challenge("z", "ready", false, false, "ev_gone")}));
    ASSERT_TRUE(OpenChallengeList());
    FriendChallengeUnit* row = Rows()[0];
    testing_support::LogCapture log;
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavBattle/BtnPlayBattle"));
    ASSERT_TRUE(ClickIn(row->gameObject(), "NavBattle/BtnPlayBattle"));
    RunFor(0.2);
    EXPECT_EQ(log.Count("is not in the title data"), 2) << "each tap is heard: the row is not left busy";
    // With no event to show, the row must not keep a half-built panel that a later tap would open.
    EXPECT_EQ(row->BattlePanel(), nullptr);
}

} // namespace
