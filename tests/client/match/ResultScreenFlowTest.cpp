// The duel and rumble results after a whole test-game match, on the local
// backend: Budi signs in, the menu's part (tier, ticket, token) is done as the
// menu does it, the match is played, and the screen registers, waits for the
// server's outcome and leads out.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "platform/services/AdMediation.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchResultDuelManager.hpp"
#include "client/match/MatchResultRumbleManager.hpp"
#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/friends/FriendStatusMatchResult.hpp"
#include "client/menu/friends/FriendStatusUnit.hpp"
#include "client/menu/lottery/LotteryKeyDisplayer.hpp"
#include "client/menu/onboarding/OnBoardingGameManager.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"
#include "client/models/AddressLocationMenu.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/audio/AudioRecorder.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/services/RealtimeDatabase.hpp"
#include "platform/services/TextureStore.hpp"
#include "platform/services/ImageLoader.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/MatchTest.hpp"

using testing_support::TestGameManager;

namespace {

// Plays matches on the local backend and checks what the duel and rumble screens do with the
// registration's answer and with the outcome written under client/result/ and the player's id. A
// typical test adjusts Match(), calls Enter to fetch a token and load the game, Play to reach the
// result screen, and RunUntilOutcome to wait for the result panel. The token links these steps:
// the registration sends it, and an outcome with another token is skipped. Client and server
// balances are read separately, so a test can tell a change in one from a change in both.
constexpr const char* kBudi = "5A1B2C3D4E5F6071";
constexpr const char* kSari = "7C8D9E0F1A2B3C4D";  // Budi's friend, a built-in avatar
constexpr const char* kDewi = "3C4D5E6F708192A3";
constexpr const char* kEka = "4D5E6F708192A3B4";   // an uploaded photo
constexpr const char* kDuelTier = "p1";            // TG 1, prize pool 1000
constexpr const char* kRumbleTier = "p2";          // TG 2, TP 1, prize pool 5000

// Reads the client's own copy without asking the backend; ServerBalance gives the other side. The
// tests count from a starting wallet of 4 TG, 1 TP and 250 MC.
int Wallet(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }

// The events pile up over the whole test, so a test that plays two matches must reset the
// analytics in between or count both.
std::vector<services::AnalyticsEvent> Events(const char* name) {
    return services::Analytics::DefaultInstance().EventsNamed(name);
}

// A missing parameter and one of another type give the same empty text, so a wrongly typed value
// fails the comparison instead of throwing from std::get.
std::string TextParam(const services::AnalyticsEvent& event, const char* name) {
    const auto* p = event.Find(name);
    return p && std::holds_alternative<std::string>(p->value) ? std::get<std::string>(p->value) : std::string();
}

// Uses -1 for a missing or differently typed value because 0 is a real amount here: the loser's
// gain is logged as 0.
int64_t IntParam(const services::AnalyticsEvent& event, const char* name) {
    const auto* p = event.Find(name);
    return p && std::holds_alternative<int64_t>(p->value) ? std::get<int64_t>(p->value) : -1;
}

// Reads the object's own flag, so a panel under a hidden parent still counts as shown. An unset
// handle counts as hidden.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

class ResultScreenFlowTest : public testing_support::MatchTest {
protected:
    // Leaves the player signed in and in the menu, with a short match against Sari, who scores 20,
    // and the outcome due after half a second. A test that needs other values writes them before
    // the step that reads them. A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(Boot());
        ASSERT_TRUE(SignIn("AB12CD"));
        ASSERT_TRUE(EnterMenu());
        FillAddressLocationGame();
        using Menu = AddressLocationMenu;
        Menu::locCanvasInsuffTicketVerti = content::ResourceLocation{InsufficientTicketDisplayer::kTemplatePortrait,
                                                                      InsufficientTicketDisplayer::kTemplatePortrait, "GameObject"};
        // Both orientations get a location, though Enter marks the match as portrait and the tests
        // therefore meet the vertical pop-up.
        Menu::locCanvasInsuffTicketHori = content::ResourceLocation{InsufficientTicketDisplayer::kTemplateLandscape,
                                                                     InsufficientTicketDisplayer::kTemplateLandscape, "GameObject"};
        // Gives the way out to the slot machine a scene to load; the tests check the scene's name
        // and nothing inside it.
        content::SceneCatalog::Main().RegisterScene("scene_SlotGame", [] { engine::GameObject::Create("SlotStandIn"); });
        TestGameManager::settings.tuning.timeGameDuration = 3;
        Match().opponentIds = {kSari};
        Match().opponentScore = 20;
        Match().resultDelaySeconds = 0.5;
    }

    // Hands out a reference, so assignments through it change the backend's own settings, also in
    // the middle of a test.
    backend::LocalMatchSettings& Match() { return localBackend()->MatchSettings(); }

    // The reply of one cloud function called as the menu calls it.
    Json CallFunction(const char* name, const Json& parameter) {
        backend::ExecuteFunctionRequest request;
        request.entity = backend::Client().CurrentEntity();
        request.functionName = name;
        request.functionParameter = parameter.dump();
        Json reply;
        bool done = false;
        backend::Client().ExecuteFunction(
            request,
            [&](const backend::ExecuteFunctionResult& r) {
                // Parsing with exceptions off turns bad text into a discarded value, and a missing
                // result is parsed as null. After a backend error the reply stays null as well.
                // All three fail the is_object() check in Enter, so a caller needs no separate
                // error path.
                reply = Json::parse(r.functionResult.value_or("null"), nullptr, false);
                done = true;
            },
            [&](const backend::BackendError&) { done = true; });
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([&] { return done; }, 100));
        return reply;
    }

    // The menu's part: the tier, its ticket and a token, then the game scene.
    bool Enter(const char* tier, CURRENCY ticket = CURRENCY::TG, MODE_EVENT mode = MODE_EVENT::matchmaking) {
        // A reference to the shared match data: the tier, the ticket and the token written here
        // are what the game and the result screen find later.
        EventPropertyOnScore& match = TemporaryData::eventPropertyOnScore;
        match.eventStructure = DataCenter::eventDataList.at("ev1");
        match.eventProperty = DataCenter::eventPropertyData.at("prop_A").GetPropertyById(tier);
        // The price belongs to the chosen ticket. The tier p2 gives {TG, 2} by default and {TP, 1}
        // when entered with TP; a currency other than TP gets the TG price.
        match.ticketCostUsed = {ticket, ticket == CURRENCY::TP ? match.eventProperty.ticketCost.TP : match.eventProperty.ticketCost.TG};
        match.modeEvent = mode;
        match.isPortrait = true;
        match.gameName = testing_support::kTestGameName;
        const Json reply = CallFunction("GenerateGameplayToken", {{"titleId", "ev1"}, {"propertyId", tier},
                                                                  {"currencyId", ToString(ticket)}, {"mode", ToString(mode)}});
        // The type is tested first because value() throws on JSON that is not an object, such as
        // the null left by a failed call.
        if (!reply.is_object() || reply.value("code", 0) != 200) return false;
        // Stored before the game scene opens, since the registration at the end of the match has
        // to send this token.
        match.tokenPlayEvent = reply["detail"].value("token", "");
        Global()->OpenLoadingScreen(testing_support::kTestGameScene, true);
        return RunUntil([] { return Manager() != nullptr; }, 500);
    }

    // Plays the match to its end with `points`; true once the screen is shown.
    bool Play(int points) {
        // Points count once the match is running, so the hit waits for that. On return the result
        // screen is up, but the outcome may still be on its way; RunUntilOutcome covers that
        // second wait.
        if (!RunUntilPlaying(2000)) return false;
        Manager()->Hit(points);
        return RunUntilResult();
    }

    bool RunUntilOutcome() {
        // Screen() is null until the match has ended, so it is tested before its panel. The
        // pending panel does not satisfy this wait.
        return RunUntil([] { return Screen() && Shown(Screen()->panelStateResult); }, 1000);
    }

    // Searches by the base type and so finds the duel and the rumble screen alike, or null when
    // neither exists. A pointer kept from here must not be used once the scene has changed.
    static MatchResultManager* Screen() { return engine::GameObject::FindObjectOfType<MatchResultManager>(); }
    // Null both without a screen and for a rumble, which lets a test use it as a wait condition
    // and as a check of the mode.
    static MatchResultDuelManager* Duel() { return dynamic_cast<MatchResultDuelManager*>(Screen()); }
    static MatchResultRumbleManager* Rumble() { return dynamic_cast<MatchResultRumbleManager*>(Screen()); }

    int ServerBalance(const char* code) {
        // A value of -1 means "not answered yet", so a true balance of 0 ends the wait. An error
        // or an unknown code leaves -1 in place and shows up as a failed wait.
        int balance = -1;
        backend::Client().GetUserInventory({}, [&](const backend::GetUserInventoryResult& r) {
            if (const int* value = r.virtualCurrency.Find(code)) balance = *value;
        }, [](const backend::BackendError&) {});
        EXPECT_TRUE(RunUntil([&] { return balance >= 0; }, 100));
        return balance;
    }

    // Counts the calls sent since the log began, failed ones included. The quotes around the name
    // keep a longer function name that contains it from matching.
    int Requests(const std::string& function) const {
        int count = 0;
        for (const auto& r : localBackend()->Requests())
            if (r.api == "ExecuteFunction" && r.json.find("\"" + function + "\"") != std::string::npos) ++count;
        return count;
    }

    // Walks the whole log so that the latest match wins. Without a call the text is empty, and a
    // search in it for a score or token then fails the test.
    std::string LastRequest(const std::string& function) const {
        std::string last;
        for (const auto& r : localBackend()->Requests())
            if (r.api == "ExecuteFunction" && r.json.find("\"" + function + "\"") != std::string::npos) last = r.json;
        return last;
    }

    // Counts the listeners of the whole database and not just the screen's, so it is of use as a
    // difference between two moments.
    static size_t ResultListeners() { return services::RealtimeDatabase::DefaultInstance().ListenerCount(); }

    // Presses the portrait pop-up's button, which fits the orientation set in Enter. The assertion
    // leaves just this helper: a failed click is reported, but the calling test goes on.
    void ClickYes() { ASSERT_TRUE(Click(ui::EventSystem::PathOf(Global()->btnYesPopUpPortrait->gameObject()))); }
};

// ---- Duel ------------------------------------------------------------------

TEST_F(ResultScreenFlowTest, ADuelWonAgainstAFriendRegistersSpendsTheTicketAndCreditsThePrize) {
    localBackend()->SetLatencyFrames(20);  // room to see the wallet before the answer
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(RunUntilPlaying(2000));
    Manager()->Hit(50);
    // Waits for the screen itself instead of using Play, to stop while the request is still out.
    // With 20 frames of latency the answer can't be there yet, so the wallet must still hold 4 TG.
    ASSERT_TRUE(RunUntil([] { return Duel() != nullptr; }, 1000));
    MatchResultDuelManager* duel = Duel();
    EXPECT_EQ(Requests("RegisterMatch"), 1);
    EXPECT_NE(LastRequest("RegisterMatch").find("\"score\":50"), std::string::npos);
    EXPECT_NE(LastRequest("RegisterMatch").find(TemporaryData::eventPropertyOnScore.tokenPlayEvent), std::string::npos);
    EXPECT_EQ(Wallet(CURRENCY::TG), 4) << "nothing spent before the server answered";
    ASSERT_TRUE(RunUntil([duel] { return duel->IsDoneRegisterMatch; }, 200));
    // The answer takes the ticket price off the client's wallet: 4 - 1 = 3.
    EXPECT_EQ(Wallet(CURRENCY::TG), 3);
    EXPECT_TRUE(DataCenter::playerInfo.rankLeaderboardPlayer.contains("leaderboard_ev1"));

    // The slow answer has served its purpose, and the remaining calls need not wait.
    localBackend()->SetLatencyFrames(0);
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_TRUE(Shown(duel->panelWinTitle));
    EXPECT_TRUE(Shown(duel->objBGWin));
    EXPECT_FALSE(Shown(duel->objBGDefault));
    EXPECT_TRUE(Shown(duel->panelPopupWin));
    EXPECT_EQ(duel->txtPrizeWin->text, "+1.000");
    EXPECT_EQ(duel->profileSelf->txtSelfName->color, MatchResultManager::kDarkText);
    // The pool of 1000 is added to the initial 250 on both sides; checking the client alone would
    // miss a credit that exists just on the screen.
    EXPECT_EQ(Wallet(CURRENCY::MC), 250 + 1000);
    EXPECT_EQ(ServerBalance("MC"), 250 + 1000);
    EXPECT_EQ(ServerBalance("TG"), 3);
    EXPECT_EQ(duel->_thisCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(Shown(duel->panelButtonPlay));
    EXPECT_TRUE(Shown(duel->lotteryKey->gameObject()));

    // The opponent, his relation and the analytics of both rows.
    EXPECT_EQ(duel->profileOpponent->txtName->text, ui::RichText::Escape("Sari"));
    EXPECT_EQ(duel->profileOpponent->txtScore->text, "20");
    // The friend relation comes from a request of its own and may arrive after the outcome, hence
    // a second wait.
    ASSERT_TRUE(RunUntil([duel] { return Shown(duel->friendStatus->friendStatus()->objStatus); }, 200));
    EXPECT_EQ(duel->friendStatus->friendStatus()->txtStatus->text, "Berteman");
    const auto results = Events("match_result");
    // The player's own row is logged first and the opponent's second; the indexes below depend on
    // that order.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(TextParam(results[0], "player_id"), kBudi);
    EXPECT_EQ(TextParam(results[0], "status"), "win");
    EXPECT_EQ(TextParam(results[1], "player_id"), kSari);
    EXPECT_EQ(TextParam(results[1], "status"), "lose");
    const auto resources = Events("resource_change");
    std::vector<std::string> kinds;
    // Flattens an event into type:player:value, such as ResourceGain, Budi's id and 1000. The
    // searches below then test for presence and not for order.
    for (const auto& e : resources) kinds.push_back(TextParam(e, "type") + ":" + TextParam(e, "player_id") + ":" + std::to_string(IntParam(e, "value")));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), std::string("ResourceLoss:") + kBudi + ":1"), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), std::string("ResourceGain:") + kBudi + ":1000"), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), std::string("ResourceGain:") + kSari + ":0"), kinds.end());
    EXPECT_EQ(Events("match_statistic").size(), 1u);
}

// One outcome seen from a player with 30 points; the reward is what the outcome adds to the
// initial 250 MC.
struct DuelCase {
    int opponentScore;
    const char* status;
    int reward;
};

class DuelOutcomeTest : public ResultScreenFlowTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(DuelOutcomeTest, TheOwnStatusPicksTheTitleTheBackgroundAndTheSound) {
    const DuelCase& c = GetParam();
    // Replaces the 20 points from SetUp before the match begins, so the server judges the 30
    // points played below against this score.
    Match().opponentScore = c.opponentScore;
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    ASSERT_TRUE(RunUntilOutcome());
    MatchResultDuelManager* duel = Duel();
    const std::string status = c.status;
    EXPECT_EQ(Shown(duel->panelWinTitle), status == "win");
    EXPECT_EQ(Shown(duel->panelLoseTitle), status == "lose");
    EXPECT_EQ(Shown(duel->panelDrawTitle), status == "draw");
    EXPECT_EQ(Shown(duel->objBGLose), status == "lose");
    EXPECT_EQ(Shown(duel->objWinPanelOponent), status == "lose");
    // On a defeat the highlight changes sides: the opponent's name takes the dark colour that the
    // player's own name has after a win.
    if (status == "lose") {
        EXPECT_EQ(duel->txtPrizeValueResult->color, MatchResultManager::kPaleText);
        EXPECT_EQ(duel->profileOpponent->txtName->color, MatchResultManager::kDarkText);
    }
    EXPECT_EQ(Wallet(CURRENCY::MC), 250 + c.reward);
    const auto results = Events("match_result");
    ASSERT_EQ(results.size(), 2u) << "both rows, a reward of 0 included";
    EXPECT_EQ(TextParam(results[0], "status"), status);
    // The comparison yields 1 for the clip that belongs to the status and 0 for the other two.
    // After a defeat sfx_resultLose must have played exactly once and the win and draw sounds not
    // at all.
    for (const char* clip : {"sfx_resultWin", "sfx_resultLose", "sfx_resultDraw"})
        EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, clip),
                  std::string(clip) == (status == "win" ? "sfx_resultWin" : status == "lose" ? "sfx_resultLose" : "sfx_resultDraw"))
            << clip;
}

// Against the player's 30 points, 10 is a win and leaves 250 + 1000 = 1250 MC, 40 is a defeat and
// leaves 250, and 30 is a draw that pays half the pool and leaves 750.
INSTANTIATE_TEST_SUITE_P(Outcomes, DuelOutcomeTest,
                         ::testing::Values(DuelCase{10, "win", 1000}, DuelCase{40, "lose", 0}, DuelCase{30, "draw", 500}));

TEST_F(ResultScreenFlowTest, TheOpponentsUploadedPhotoIsDownloadedFromTheWebServer) {
    Match().opponentIds = {kEka};
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    ASSERT_TRUE(RunUntilOutcome());
    ProfileAvatarFrameLoader* opponent = Duel()->profileOpponent.Get();
    EXPECT_EQ(opponent->txtName->text, ui::RichText::Escape("Eka"));
    // The address is made from the player's id alone and also serves as the key of the downloaded
    // texture, so the same text is looked up in the store and expected on the image.
    const std::string url = ProfileAvatarFrameLoader::PhotoUrl(kEka);
    EXPECT_EQ(url.rfind(localBackend()->WebBaseUrl() + "/DOWNLOADPROFILE/", 0), 0u);
    ASSERT_TRUE(RunUntil([&] { return services::TextureStore::Main().Find(url) != nullptr; }, 300));
    EXPECT_EQ(opponent->avatarImageOponent->texture, url);
    EXPECT_EQ(services::TextureStore::Main().Find(url)->width, 96);
    // Eka has sent Budi a friend request: approve and reject.
    ASSERT_TRUE(RunUntil([] { return Shown(Duel()->friendStatus->friendStatus()->objPanelChoice); }, 200));
    // With a request from Eka already waiting, the choice panel takes the place of the add button.
    EXPECT_FALSE(Shown(Duel()->friendStatus->friendStatus()->objButtonAdd));
}

TEST_F(ResultScreenFlowTest, ThePhotoAddressOfAPlayerWithoutOneAnswers404AndTheFetchFails) {
    ASSERT_TRUE(Enter(kDuelTier));
    bool answered = false;
    // Starts as true so that the final false has to come from the callback and can't be a leftover
    // initial value.
    bool ok = true;
    services::ImageLoader::LoadTexture(ProfileAvatarFrameLoader::PhotoUrl(kSari), "probe", [&](bool loaded, const std::string&) {
        ok = loaded;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&] { return answered; }, 300));
    EXPECT_FALSE(ok);
}

TEST_F(ResultScreenFlowTest, AMissingOpponentRowSkipsTheOpponentAndAnEmptyListIsPending) {
    Match().resultDelaySeconds = 3600;  // the test writes the outcome itself
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    MatchResultDuelManager* duel = Duel();
    // The outcome written by hand must carry this match's token, or the screen would skip it as
    // foreign.
    const std::string token = TemporaryData::eventPropertyOnScore.tokenPlayEvent;
    auto& db = services::RealtimeDatabase::DefaultInstance();
    const std::string path = std::string("client/result/") + kBudi;
    // An outcome without rows still ends the matchmaking, but holds no status for the player; the
    // analytics then log a single "pending" row.
    db.SetRawJsonValue(path, Json{{"result", Json::array()}, {"match", true}, {"token", token}}.dump());
    ASSERT_TRUE(RunUntil([duel] { return duel->isDoneMatchmaking(); }, 200));
    ASSERT_TRUE(RunUntil([] { return Events("match_result").size() == 1; }, 600));
    EXPECT_EQ(TextParam(Events("match_result")[0], "status"), "pending");
    EXPECT_TRUE(Shown(duel->panelStatePending));

    // The same flow with only the player's own row: no opponent, no friend check.
    Global()->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu"; }, 300));
    // Clears the first match's "pending" event, so that the count of 1 further down belongs to the
    // second match.
    services::Analytics::DefaultInstance().ResetForTests();
    const int friendLoads = Requests("GetFriendsList");  // the sign-in loaded the lists once
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    // The first outcome still lies at the same path when the second match starts. Its token is the
    // old one, so it can't be taken for the new result.
    const std::string second = TemporaryData::eventPropertyOnScore.tokenPlayEvent;
    Json own{{"profile", {{"PlayerId", kBudi}, {"DisplayName", "Budi"}}}, {"status", "win"}, {"reward", 300}, {"score", 30}};
    // The array is spelled out because braces around a single JSON value may be read as a copy of
    // that value instead of a list of one.
    db.SetRawJsonValue(path, Json{{"result", Json::array({own})}, {"match", true}, {"token", second}}.dump());
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_TRUE(Shown(Duel()->panelWinTitle));
    EXPECT_FALSE(Duel()->profileOpponent->gameObject()->activeSelf());
    EXPECT_EQ(Events("match_result").size(), 1u);
    // A request that must not happen can't be waited for, so some frames pass to give a wrongly
    // started friend check time to reach the log.
    Frames(30);
    EXPECT_EQ(Requests("GetFriendsList"), friendLoads);
    EXPECT_EQ(Duel()->friendStatus->friendStatus()->Profile().PlayerId, "") << "no friend check";
}

// ---- Rumble ----------------------------------------------------------------

TEST_F(ResultScreenFlowTest, ARumbleShowsTheRankAmongAllParticipants) {
    Match().opponentIds = {kSari, kDewi, kEka};
    // All three opponents beat the player's 40 points, which puts him at rank 4.
    Match().opponentScore = 100;
    ASSERT_TRUE(Enter(kRumbleTier));
    ASSERT_TRUE(Play(40));
    ASSERT_TRUE(RunUntilOutcome());
    MatchResultRumbleManager* rumble = Rumble();
    ASSERT_NE(rumble, nullptr);
    // The second number is not taken from this match's rows: four players took part, yet the text
    // ends in 10.
    EXPECT_EQ(rumble->txtParticipant->text, "4/10");
    EXPECT_EQ(rumble->profileSelf->txtRank->text, "Peringkat 4");
    EXPECT_EQ(rumble->txtStatusOpponent->text, "Pertandingan berakhir");
    EXPECT_TRUE(Shown(rumble->objRankPanel));
    EXPECT_TRUE(Shown(rumble->panelLoseTitle));
    EXPECT_EQ(Wallet(CURRENCY::TG), 2) << "the rumble's price of 2";
    const auto results = Events("match_result");
    // A rumble logs the player's own row alone, where a duel logs two, and its status carries the
    // rank in place of win or lose.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(TextParam(results[0], "status"), "Rank_4");
}

TEST_F(ResultScreenFlowTest, ARumbleWonCreditsThePrizePool) {
    Match().opponentIds = {kSari, kDewi};
    // Both opponents stay below the player's 40 points, so he takes rank 1 and the whole pool of
    // 5000.
    Match().opponentScore = 5;
    ASSERT_TRUE(Enter(kRumbleTier));
    ASSERT_TRUE(Play(40));
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_EQ(Rumble()->profileSelf->txtRank->text, "Peringkat 1");
    EXPECT_TRUE(Shown(Rumble()->panelWinTitle));
    EXPECT_EQ(Rumble()->imgTrophy->color, MatchResultManager::kDarkText);
    EXPECT_EQ(Wallet(CURRENCY::MC), 250 + 5000);
    EXPECT_EQ(ServerBalance("MC"), 250 + 5000);
}

// ---- Registration and outcome wait -----------------------------------------

TEST_F(ResultScreenFlowTest, SixFailedRegistrationsOneSecondApartThenExitStartsANewSeries) {
    localBackend()->ScriptFailure("RegisterMatch", backend::BackendError::Make(backend::BackendError::ConnectionError,
                                                                               "ConnectionError", "no route"), 13);
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(RunUntilPlaying(2000));
    Manager()->Hit(30);
    // Stops as soon as the first attempt is out, because the time taken next is the start of the
    // series.
    ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr && Requests("RegisterMatch") == 1; }, 2000));
    MatchResultManager* screen = Screen();
    const float first = engine::Time::time();
    screen->BtnAction_Exit();  // in flight: nothing more
    EXPECT_EQ(Requests("RegisterMatch"), 1);
    // The close button appears once the series has been used up, so this wait spans all the
    // retries.
    ASSERT_TRUE(RunUntil([screen] { return Shown(screen->btnClose); }, 1000));
    EXPECT_EQ(Requests("RegisterMatch"), 6);
    // Six attempts have five pauses of one second between them, which gives 5 seconds and not 6.
    EXPECT_NEAR(engine::Time::time() - first, 5.0f, 0.2f);
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server [ConnectionError] , silahkan coba lagi.");
    EXPECT_EQ(Wallet(CURRENCY::TG), 4);
    EXPECT_FALSE(screen->IsDoneRegisterMatch);

    // Replay sends it again and writes nothing of the next match: the ticket
    // still to be spent is the one of the match just played.
    Global()->IsActiveCanvasPopup();
    screen->BtnAction_PlayTicket("TP");
    // No frame has run since the press, so the first attempt of the new series leaves at once: 6 +
    // 1 = 7.
    EXPECT_EQ(Requests("RegisterMatch"), 7);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.ticketCostUsed, (TicketCostUsed{CURRENCY::TG, 1}));
    EXPECT_FALSE(screen->breakAllResultMatch);
    // The second series is as long as the first: 6 + 6 = 12 requests, and then the message appears
    // again.
    ASSERT_TRUE(RunUntil([this] { return Requests("RegisterMatch") == 12 && !PopUpText().empty(); }, 1000));

    // Exit sends it again instead of leaving; this one goes through.
    Global()->IsActiveCanvasPopup();
    ASSERT_TRUE(Click("CanvasResult/BtnClose"));
    EXPECT_EQ(Requests("RegisterMatch"), 13);
    // The press on exit started another registration, so the game scene must still be there.
    EXPECT_EQ(Scene(), testing_support::kTestGameScene);
    ASSERT_TRUE(RunUntil([screen] { return screen->IsDoneRegisterMatch; }, 300));
    EXPECT_EQ(Wallet(CURRENCY::TG), 3);
    // The replay was asked for with TP, but what was paid is the TG ticket of the match already
    // played; the TP balance has to stay at 1.
    EXPECT_EQ(Wallet(CURRENCY::TP), 1);
    EXPECT_EQ(ServerBalance("TG"), 3);
    ASSERT_TRUE(RunUntilOutcome());
}

TEST_F(ResultScreenFlowTest, ARefusedRegistrationShowsTheServersMessageAndSpendsNothing) {
    // A reply with code 400 is still an answer. It ends the registration, so IsDoneRegisterMatch
    // becomes true, whereas a series of connection errors leaves it false.
    localBackend()->ScriptReply("RegisterMatch", Json{{"code", 400}, {"message", "Token pertandingan tidak dikenal"}});
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(RunUntil([screen] { return screen->IsDoneRegisterMatch; }, 300));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server : Token pertandingan tidak dikenal, silahkan coba kembali.");
    EXPECT_EQ(Wallet(CURRENCY::TG), 4);
    EXPECT_EQ(ServerBalance("TG"), 4);
}

TEST_F(ResultScreenFlowTest, TheCountdownRunsFiveToOneAndStopsEarlyOnceTheOutcomeIsThere) {
    // With 30 seconds the outcome arrives long after the countdown has ended; with 0 it is there
    // while the countdown is still running.
    for (double delay : {30.0, 0.0}) {
        SCOPED_TRACE(delay);
        Match().resultDelaySeconds = delay;
        // The first pass starts in the menu that SetUp opened, while the second begins on the
        // result screen of the first and has to go back.
        if (Scene() != "scene_Menu") {
            Global()->OpenLoadingScreen(CONSTANT_VARIABLE::MENU_SCENE, true);
            ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu"; }, 300));
        }
        ASSERT_TRUE(Enter(kDuelTier));
        ASSERT_TRUE(Play(30));
        MatchResultManager* screen = Screen();
        // The recorder keeps its counts across both passes, so the clash is measured as a
        // difference.
        const int clashes = audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash");
        std::vector<std::string> seen;
        const float shownAt = engine::Time::time();
        ASSERT_TRUE(RunUntil([&] {
            const std::string n = screen->txtCounterWait->text;
            // This runs again and again while a number stands, so a number is noted when it
            // differs from the last one. The list then reads 5, 4, 3 and not one entry per frame.
            if (Shown(screen->matchmakingWaitPanel) && (seen.empty() || seen.back() != n)) seen.push_back(n);
            return screen->counter() == 0 && !Shown(screen->matchmakingWaitPanel);
        }, 1000));
        if (delay > 0) {
            EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
            EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash"), clashes + 1);
            EXPECT_TRUE(Shown(screen->downPanel));
            // The delay of 30 seconds is far from over, so after these frames the screen must
            // still be pending and not show a result.
            Frames(60);
            EXPECT_TRUE(Shown(screen->panelStatePending)) << "waits for the outcome";
        } else {
            EXPECT_EQ(seen, (std::vector<std::string>{"5", "4"}));
            EXPECT_EQ(audio::AudioRecorder::Count(audio::AudioOperation::PlayOneShot, "sfx_sword_clash"), clashes)
                << "no clash once the outcome is there";
            // The numbers 5 and 4 stand for one second each, which makes 2 seconds. The same bound
            // after the next wait shows that the result follows without a further pause.
            EXPECT_NEAR(engine::Time::time() - shownAt, 2.0f, 0.1f);
            ASSERT_TRUE(RunUntilOutcome());
            EXPECT_NEAR(engine::Time::time() - shownAt, 2.0f, 0.1f);
        }
    }
}

TEST_F(ResultScreenFlowTest, BadOrForeignOutcomesAreSkippedAndTheListenerStaysUntilTheScreenGoes) {
    // Keeps the backend's own outcome out of the way, so that the three written below are the ones
    // the screen sees.
    Match().resultDelaySeconds = 3600;
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    MatchResultManager* screen = Screen();
    EXPECT_TRUE(screen->isListening());
    auto& db = services::RealtimeDatabase::DefaultInstance();
    const std::string path = std::string("client/result/") + kBudi;
    testing_support::LogCapture log;
    // The result is a text and the token a number, so the record can't be read. It has to be
    // logged and dropped without ending the wait.
    db.SetRawJsonValue(path, R"({"result":"none","match":true,"token":5})");
    Frames(3);
    EXPECT_TRUE(log.Contains("unreadable match outcome ignored"));
    // Well formed, but its token belongs to another match: the screen must neither finish nor stop
    // listening, or the real outcome below would be missed.
    db.SetRawJsonValue(path, Json{{"result", Json::array()}, {"match", true}, {"token", "an-older-match"}}.dump());
    Frames(3);
    EXPECT_FALSE(screen->isDoneMatchmaking());
    EXPECT_TRUE(screen->isListening());
    const std::string token = TemporaryData::eventPropertyOnScore.tokenPlayEvent;
    Json own{{"profile", {{"PlayerId", kBudi}}}, {"status", "lose"}, {"score", 30}};
    Json other{{"profile", {{"PlayerId", kSari}, {"DisplayName", "Sari"}}}, {"status", "win"}, {"reward", 1000}, {"score", 99}};
    // Braces around two JSON objects make an array, which is the list of rows the outcome needs.
    // This record has the right token and ends the wait.
    db.SetRawJsonValue(path, Json{{"result", {own, other}}, {"match", true}, {"token", token}}.dump());
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_TRUE(Shown(screen->panelLoseTitle));

    // Quit through the back key: the screen goes without ExitSceneGame, and so does its listener.
    const size_t listening = ResultListeners();
    // Switches on the quit question, which the back key below is expected to bring up.
    DataCenter::sdkConfig.useOnAppQuit = true;
    BackKey();
    EXPECT_EQ(PopUpText(), "Yakin ingin keluar dari aplikasi ?");
    ClickYes();
    EXPECT_TRUE(screen->breakAllResultMatch);
    // From here on the pointer to the screen is no longer used; what is checked is the number of
    // listeners, which must drop by exactly one.
    ASSERT_TRUE(RunUntil([] { return Screen() == nullptr; }, 300));
    EXPECT_EQ(ResultListeners(), listening - 1);
}

TEST_F(ResultScreenFlowTest, ANewPlayersLowScoreIsRegisteredAsOneHundred) {
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = false;
    // Lies between the 37 points played and the 100 registered, so the win title can come only
    // from the raised score.
    Match().opponentScore = 50;
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(37));
    EXPECT_NE(LastRequest("RegisterMatch").find("\"score\":100"), std::string::npos);
    // The raised score is for the server alone; the player still sees the points he made.
    EXPECT_EQ(Screen()->profileSelf->txtSelfScore->text, "37");
    ASSERT_TRUE(RunUntilOutcome());
    EXPECT_TRUE(Shown(Screen()->panelWinTitle)) << "100 against 50";
    EXPECT_FALSE(Shown(Screen()->panelButtonPlay)) << "no replay before the tour is done";
    EXPECT_TRUE(std::any_of(localBackend()->Requests().begin(), localBackend()->Requests().end(), [](const auto& r) {
        return r.api == "UpdateUserData" && r.json.find("onBoarding") != std::string::npos;
    })) << "the on-boarding checkpoint is saved";
    // The first win's guide back to the menu leaves through the screen's own exit.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<OnBoardingGameManager>() != nullptr; }, 60));
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(screen->isListening());
    // The guide is found by its component, and its name is then used to build the path of the
    // button.
    engine::GameObject* guide = engine::GameObject::FindObjectOfType<OnBoardingGameManager>()->gameObject();
    ASSERT_TRUE(Click(guide->name + "/Bubble/BtnBackToMenu"));
    // Checked before any frame runs: the listener goes with the click itself and not later with
    // the scene.
    EXPECT_FALSE(screen->isListening());
    EXPECT_TRUE(screen->breakAllResultMatch);
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu"; }, 300));
}

// ---- Navigation ------------------------------------------------------------

TEST_F(ResultScreenFlowTest, ExitAsksThenLeavesForTheMenuListeningNoMore) {
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    ASSERT_TRUE(RunUntilOutcome());
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(Click("CanvasResult/BtnClose"));
    EXPECT_EQ(PopUpText(), "Kembali ke menu sekarang ?");
    ClickYes();
    // The listening has to end as soon as the question is answered, before the menu has loaded.
    EXPECT_FALSE(screen->isListening());
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu"; }, 300));
    // The slot-machine action the screen stored outlives it and does nothing now.
    ASSERT_TRUE(InsufficientTicketDisplayer::_exitSceneAction);
    // Called after its screen has gone, so the stored action must notice that by itself. SetUp
    // registered the slot scene, so a wrong change of scene would show in the check below.
    InsufficientTicketDisplayer::_exitSceneAction();
    RunFor(1.5);
    EXPECT_EQ(Scene(), "scene_Menu");
}

TEST_F(ResultScreenFlowTest, ReplayAsksForANewTokenAndPlaysTheTierAgain) {
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(RunUntil([screen] { return Shown(screen->panelButtonPlay); }, 600));
    const std::string oldToken = TemporaryData::eventPropertyOnScore.tokenPlayEvent;
    // A handle and not a plain pointer, because the test asks later whether the old manager is
    // gone.
    const engine::Handle<TestGameManager> oldManager(Manager());
    // Changes the client's wallet alone. The client then goes from 1 to 0 with the second match,
    // while the server goes from 4 to 3 and then 2, one ticket per match.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 1, CHANGE_TYPE::SET, false);  // exactly the price
    ASSERT_TRUE(Click("CanvasResult/DownPanel/PanelButtonPlay/BtnPlayTG"));
    EXPECT_TRUE(screen->breakAllResultMatch);
    ASSERT_TRUE(RunUntil([&] { return Manager() != nullptr && Manager() != oldManager.Get(); }, 600));
    EXPECT_FALSE(oldManager);
    // One token was fetched by Enter and the other by the result screen for the replay.
    EXPECT_EQ(Requests("GenerateGameplayToken"), 2);
    EXPECT_NE(TemporaryData::eventPropertyOnScore.tokenPlayEvent, oldToken);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.ticketCostUsed, (TicketCostUsed{CURRENCY::TG, 1}));
    ASSERT_TRUE(Play(30));
    ASSERT_TRUE(RunUntil([] { return Screen()->IsDoneRegisterMatch; }, 300));
    EXPECT_EQ(Wallet(CURRENCY::TG), 0);
    EXPECT_EQ(ServerBalance("TG"), 2) << "each match spent its own ticket";
}

TEST_F(ResultScreenFlowTest, ATokenAnswerWithoutATokenIsAFailureAndNoOutcomeIsShownAfterIt) {
    Match().resultDelaySeconds = 30;
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(RunUntil([screen] { return screen->IsDoneRegisterMatch; }, 300));
    // Scripted after Enter, which calls the same function and needs a real token. The code says
    // success but the detail is empty, so the code alone must not count as a token.
    localBackend()->ScriptReply("GenerateGameplayToken", Json{{"code", 200}, {"message", ""}, {"detail", Json::object()}});
    screen->BtnAction_PlayTicket("TG");  // during the countdown
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 100));
    EXPECT_EQ(PopUpText(), "Terjadi kesalahan pada server : token");
    EXPECT_TRUE(screen->breakAllResultMatch);
    Match().resultDelaySeconds = 0;
    // Longer than the countdown of five seconds, so a result that was still going to appear would
    // have done so by now.
    RunFor(8);
    EXPECT_EQ(Scene(), testing_support::kTestGameScene);
    EXPECT_FALSE(Shown(screen->panelStateResult)) << "the replay skipped the outcome";
}

// The code names the ticket everywhere in the test: as the argument of the button's action, as the
// end of the button's name, as in BtnPlayTG, and as the pop-up's child that must be active.
struct ShortCase {
    const char* tier;
    const char* code;
};

class TooFewTicketsTest : public ResultScreenFlowTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(TooFewTicketsTest, OpenTheInsufficientTicketPopUpOnceWhoseButtonLeavesForTheSlotMachine) {
    const ShortCase& c = GetParam();
    // Makes the TP button available, which the check on btnTP below requires for both cases.
    DataCenter::shopData.activatePlatinumTicket = true;
    ASSERT_TRUE(Enter(c.tier));
    ASSERT_TRUE(Play(30));
    MatchResultManager* screen = Screen();
    ASSERT_TRUE(RunUntil([screen] { return Shown(screen->panelButtonPlay); }, 600));
    ASSERT_TRUE(Shown(screen->btnTP));
    const CURRENCY ticket = ParseCurrencyOrSilver(c.code);
    // Empties the ticket on the client alone. The pop-up therefore has to come from the client's
    // own check, and the number of token requests must not rise.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(ticket, 0, CHANGE_TYPE::SET, false);
    const int tokens = Requests("GenerateGameplayToken");
    const std::string button = std::string("CanvasResult/DownPanel/PanelButtonPlay/BtnPlay") + c.code;
    ASSERT_TRUE(Find(button));
    screen->BtnAction_PlayTicket(c.code);
    screen->BtnAction_PlayTicket(c.code);  // while it loads: ignored
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<InsufficientTicketDisplayer>() != nullptr; }, 60));
    // Gives a second pop-up, had the repeated press started one, time to appear before they are
    // counted.
    Frames(5);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<InsufficientTicketDisplayer>().size(), 1u);
    EXPECT_EQ(Requests("GenerateGameplayToken"), tokens) << "the backend is not asked";
    auto* popup = engine::GameObject::FindObjectOfType<InsufficientTicketDisplayer>();
    EXPECT_TRUE(popup->contentParent->Find(c.code)->gameObject()->activeSelf());
    ASSERT_TRUE(Click("CanvasInsuffTicketVerti/PanelPopup/Panel/BtnGoSlot"));
    EXPECT_FALSE(screen->isListening());
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_SlotGame"; }, 300));
}

// The TP case uses p2 because that tier has a TP price of 1.
INSTANTIATE_TEST_SUITE_P(Tickets, TooFewTicketsTest,
                         ::testing::Values(ShortCase{kDuelTier, "TG"}, ShortCase{kRumbleTier, "TP"}));

// ---- Post-game interstitial -------------------------------------------------

struct AdCase {
    int threshold;
    int counterBefore;  // raised by one at the screen's start
    bool newUser;
    // Expected twice: as the number of shows asked of the manager and as the number of calls that
    // reach the ad service.
    int shows;
};

class PostGameInterstitialTest : public ResultScreenFlowTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(PostGameInterstitialTest, IsAskedForEveryNResultsAndNeverForANewPlayer) {
    const AdCase& c = GetParam();
    // The threshold, the counter and the new-player flag are set before the match, because the
    // result screen uses them when it starts.
    DataCenter::configVariable->adsIntersitialThreshold = c.threshold;
    TemporaryData::AdsIntersitialCounter = c.counterBefore;
    TemporaryData::IsNewUser = c.newUser;
    ASSERT_TRUE(Enter(kDuelTier));
    ASSERT_TRUE(Play(30));
    // Gives the request time to be made and, in the cases that expect none, time in which one
    // would be noticed.
    RunFor(2.5);
    // The counter rises in all the cases, also for a new player and where no ad is due.
    EXPECT_EQ(TemporaryData::AdsIntersitialCounter, c.counterBefore + 1);
    AppLovinInterstitialManager* ads = AppLovinManager::Instance()->appLovinInterstitial.Get();
    EXPECT_EQ(ads->RequestCount(InterstitialRequestKind::Show, AdsIntersitialPlacement::PostGame), c.shows);
    EXPECT_EQ(services::AdMediation::DefaultInstance().CallCount(services::AdCallKind::ShowInterstitial, "zelto-inter-postgame"),
              c.shows)
        << "the ad loaded at the match's start reaches the screen";
}

// The raised counter decides: with a threshold of 3, 4 becomes 5 and shows nothing, while 5
// becomes 6, a multiple of 3, and shows one ad. A threshold of -1 shows one at a count of 1, 0
// shows none, and a new player gets none even at 6.
INSTANTIATE_TEST_SUITE_P(Thresholds, PostGameInterstitialTest,
                         ::testing::Values(AdCase{3, 4, false, 0}, AdCase{3, 5, false, 1}, AdCase{-1, 0, false, 1},
                                           AdCase{0, 5, false, 0}, AdCase{3, 5, true, 0}));

} // namespace
