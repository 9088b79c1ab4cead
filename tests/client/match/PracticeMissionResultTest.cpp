// The practice and mission result screens after a test-game match on the
// local backend: signed in as Budi, the demo jewel-catch game played as the
// test game.
#include <string>

#include <gtest/gtest.h>

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "platform/services/AdMediation.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/MatchResultGameTask.hpp"
#include "client/match/MatchResultPractice.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/support/match/MatchTest.hpp"

#include <nlohmann/json.hpp>

namespace {

using testing_support::MatchTest;

// Path of the event page that opens from a game card. The practice button is looked up below it.
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";
// Root that At() puts in front of the paths on the result screen.
constexpr const char* kResult = "CanvasResult";

// Drives the real result screens from the menu or a prepared mission record through a match to the
// result. The PlayX helpers start a match, the FinishX helpers end it, and Practice() and
// Mission() return a screen only once it is shown. Cloud calls go to a local backend whose
// requests can be counted and whose answers can be delayed or made to fail.
class PracticeMissionResultTest : public MatchTest {
protected:
    PracticeMissionResultTest() : MatchTest(false) {}

    // Signs in and then points the entry of game_catch at the test game's scene. The redirect
    // comes after the menu has been entered, so the games are in the database by then. From here
    // on, starting that game loads the test game under its own name.
    bool EnterMenuAsBudi() {
        if (!Boot() || !SignIn("AB12CD") || !EnterMenu()) return false;
        DataCenter::gameDatabase["game_catch"]["sceneName"] = testing_support::kTestGameScene;
        return true;
    }
    // Asks for activity in the whole hierarchy, so an object inside a hidden panel counts as not
    // shown. A path that does not exist gives false instead of a crash.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string At(const std::string& path) { return std::string(kResult) + "/" + path; }

    // ---- Practice ----
    bool PlayPractice(int points) {
        // The home row comes shuffled: the jewel catch's card by its game.
        if (!EnterMenuAsBudi() || !RunUntil([] { return GameCard("game_catch") != nullptr; }, 200) ||
            !ui::EventSystem::Click(GameCard("game_catch")))
            return false;
        // Gives the event page time to open before its practice button is clicked.
        RunFor(0.2);
        if (!Click(std::string(kPage) + "/BtnPractice") || !RunUntilPlaying()) return false;
        return FinishMatch(points);
    }
    // Ends the match by raising the flag directly, so that no test has to wait for the clock, and
    // returns as soon as either kind of result is shown.
    bool FinishMatch(int points) {
        if (points > 0) Manager()->Hit(points);
        // Scoring is queued and carried out by later frames. The queue has to be empty before the
        // match is ended, or the points might not be in the result.
        if (!RunUntil([] { return Manager()->pendingActions() == 0; }, 10)) return false;
        Manager()->IsGameOver = true;
        return RunUntil([] { return Practice() || Mission(); }, 600);
    }
    // Null while the screen is loaded but still hidden, so it can serve as the condition for "the
    // result is up".
    static MatchResultPractice* Practice() {
        auto* screen = engine::GameObject::FindObjectOfType<MatchResultPractice>();
        return screen && screen->isShowUIResult() ? screen : nullptr;
    }

    // ---- Missions ----
    // Starts task `taskId` of the jewel-catch missions as the mission screen does.
    bool PlayMission(const std::string& taskId) {
        if (!EnterMenuAsBudi()) return false;
        // Taken from the data the menu has loaded. The first model is used as the one for
        // game_catch, and the task must exist in category "catA", since neither lookup is checked.
        const GameTaskModel& model = DataCenter::gameTask->front();
        const QuestDataUnit* task = model.taskList.Find("catA")->Find(taskId);
        // Tracking has to start before the match does: the progress during play and the result
        // screen both work on this record.
        DataCenter::playerInfo.playerGameTakData.SetProgress("game_catch", taskId, task->questGoal);
        EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
        // Emptied first so that nothing of an earlier event remains. The token is cleared below as
        // well, because a mission match is started without one.
        record.eventStructure = {};
        record.eventStructure.gameID = "game_catch";
        record.isPortrait = true;
        record.tokenPlayEvent.clear();
        record.modeEvent = MODE_EVENT::gameTask;
        record.gameName = "Jewel Catch";
        // Loads the match scene directly, without passing through the event page.
        Global()->OpenLoadingScreen(testing_support::kTestGameScene, true);
        return RunUntilPlaying(1500);
    }
    // Ends the match with the tracked task done (or not) and waits for the listed tasks.
    bool FinishMission(bool done) {
        auto& progress = DataCenter::playerInfo.playerGameTakData.TaskProgress;
        // Completes the goal by writing the required amount into the progress, so a test does not
        // depend on how points are scored. With false the progress stays as the match left it.
        if (done && progress) progress->currentProgress = progress->goal.requireComplete;
        Manager()->IsGameOver = true;
        // Waits for the list too, because the screen is shown before its tasks have been read.
        return RunUntil([] { return Mission() && Mission()->isListReady(); }, 600);
    }
    // Null until the mission screen is shown, like Practice(). Tests also use it to see that the
    // screen has gone.
    static MatchResultGameTask* Mission() {
        auto* screen = engine::GameObject::FindObjectOfType<MatchResultGameTask>();
        return screen && screen->isShowUIResult() ? screen : nullptr;
    }
    // Counts the calls of one cloud function since the requests were last cleared. All such
    // functions share one request name, so the function has to be read from the body. A body that
    // does not parse gives a discarded value, which is not an object and is passed over without an
    // exception.
    int Calls(const std::string& function) const {
        int count = 0;
        for (const auto& request : localBackend()->Requests()) {
            if (request.api != "ExecuteFunction") continue;
            const Json json = Json::parse(request.json, nullptr, false);
            if (json.is_object() && json.value("functionName", "") == function) ++count;
        }
        return count;
    }
    static size_t EventCount(const char* name) { return services::Analytics::DefaultInstance().EventsNamed(name).size(); }
    // The player's "gameTaskData" as the server holds it.
    Json ServerMissions() {
        // Stays null when the request fails or the player has no such record.
        Json data;
        bool done = false;
        // The answer arrives through callbacks in a later frame. They refer to locals of this
        // method, which must therefore keep stepping until one of them has run.
        backend::Client().GetUserReadOnlyData(
            backend::GetUserDataRequest{.keys = std::vector<std::string>{"gameTaskData"}},
            [&](const backend::GetUserDataResult& result) {
                if (const auto* record = result.data.Find("gameTaskData")) data = Json::parse(record->value);
                done = true;
            },
            [&](const backend::BackendError&) { done = true; });
        RunUntil([&] { return done; }, 100);
        return data;
    }
    // Yes on the shown yes/no pop-up.
    bool ClickYes() {
        // The button may exist without its pop-up being open, so it is pressed only when it is
        // active in the hierarchy. The result tells the test whether there was a question to
        // answer.
        ui::Button* yes = GlobalScriptScene::Instance->btnYesPopUpPortrait.Get();
        if (!yes || !yes->gameObject()->activeInHierarchy()) return false;
        yes->onClick.Invoke();
        // One step so that what the answer has started can begin before the caller looks.
        Step();
        return true;
    }
    static int Wallet(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }
    static AppLovinInterstitialManager* Ads() { return AppLovinManager::Instance()->appLovinInterstitial.Get(); }
};

// ---- Practice ---------------------------------------------------------------

TEST_F(PracticeMissionResultTest, APracticeShowsItsScoreSendsItsAnalyticsAndPlaysAgainAsPractice) {
    ASSERT_TRUE(PlayPractice(30));
    // Cleared once the result is up, so that the empty list at the end covers both the result
    // screen and the start of the next practice.
    localBackend()->ClearRequests();
    // The event is sent as the screen starts, so it is already included here. The same count after
    // half a second shows that it is not sent again.
    const size_t practiceEvents = EventCount("match_practice");
    RunFor(0.5);
    EXPECT_EQ(TextOf(At("ProfileSelf/TxtScore")), "30");
    EXPECT_EQ(TextOf(At("ProfileSelf/TxtName")), "Budi");
    EXPECT_EQ(TextOf(At("TxtGameName")), "Jewel Catch");
    EXPECT_EQ(EventCount("match_practice"), practiceEvents) << "sent once, at the screen's start";
    EXPECT_EQ(EventCount("match_practice"), 1u);
    EXPECT_EQ(EventCount("match_statistic"), 0u);
    const auto events = services::Analytics::DefaultInstance().EventsNamed("match_practice");
    // The analytics value is stored as a 64-bit integer, and std::get throws for another type, so
    // the type is checked along with the score.
    EXPECT_EQ(std::get<int64_t>(events.back().Find("score")->value), 30);

    ASSERT_TRUE(Click(At("BtnPlayAgain")));
    // Both conditions are needed: the old result must be gone and a new match must have its
    // manager.
    ASSERT_TRUE(RunUntil([] { return Manager() && !Practice(); }, 600));
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::practice);
    EXPECT_TRUE(localBackend()->RequestNames().empty()) << "practice calls no backend";
}

TEST_F(PracticeMissionResultTest, ATierPickedFromTheListIsPlayedAsARealMatchWithItsToken) {
    ASSERT_TRUE(PlayPractice(20));
    EXPECT_FALSE(Shown(At("PropertyListPanel")));
    ASSERT_TRUE(Click(At("BtnOpenProperty")));
    // The mode changes as soon as the list is opened, before a tier is chosen, and it stays
    // changed when the list is closed again.
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::matchmaking);
    const std::string rows = At("PropertyListPanel/PropertyRows/");
    EXPECT_TRUE(Shown(rows + "UnitProperty0"));
    EXPECT_EQ(TextOf(rows + "UnitProperty0/TxtNameProperty"), "Duel 1");
    EXPECT_EQ(TextOf(rows + "UnitProperty1/TxtNameProperty"), "Rumble 1");
    EXPECT_FALSE(Shown(rows + "UnitProperty2")) << "the event has two tiers: the third cell is hidden";

    // Closing the list keeps the competitive mode.
    ASSERT_TRUE(Click(At("PropertyListPanel/BtnCloseProperty")));
    EXPECT_FALSE(Shown(At("PropertyListPanel")));
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::matchmaking);

    ASSERT_TRUE(Click(At("BtnOpenProperty")));
    ASSERT_TRUE(Click(rows + "UnitProperty0/BtnPlay"));
    RunFor(0.2);
    // The detail page may open on top of the result. If it does, it is closed first so that the
    // ticket pop-up below can be reached.
    if (Shown("CanvasDetailTurnament")) {
        ASSERT_TRUE(Click("CanvasDetailTurnament/Panel/BtnClose"));
    }
    ASSERT_TRUE(Shown(At("PopupProperty")));
    // From here on only the purchase and the start of the match are recorded, so exactly one token
    // request may be found.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(At("PopupProperty/Panel/BtnGoldenTicket")));
    // A manager alone does not prove a new match, since the finished one had one too. The result
    // must also be gone and the state must not be that of an ended game.
    ASSERT_TRUE(RunUntil([] { return Manager() && !Practice() && Manager()->gameState != GAME_STATE::GAME_OVER; }, 900));
    EXPECT_EQ(Calls("GenerateGameplayToken"), 1);
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    EXPECT_FALSE(record.tokenPlayEvent.empty());
    EXPECT_EQ(record.modeEvent, MODE_EVENT::matchmaking);
    // The tier in the first row was picked, so its id has to be in the record that the match is
    // played with.
    EXPECT_EQ(record.eventProperty.propertyId, "p1");
    EXPECT_EQ(Scene(), testing_support::kTestGameScene);
}

// A setting of the practice switch and the threshold, with the number of interstitials expected on
// the first result of a run.
struct InterstitialCase {
    bool practiceSwitch;
    int threshold;
    int shows;
};

class PracticeInterstitialTest : public PracticeMissionResultTest, public testing::WithParamInterface<InterstitialCase> {};

TEST_P(PracticeInterstitialTest, ThePracticeInterstitialFollowsItsSwitchAndTheThreshold) {
    const InterstitialCase c = GetParam();
    ASSERT_TRUE(PlayPractice(10));
    // Set after the match, when the configuration has long been loaded, and still in time: the
    // screen decides about the ad during the 2.5 s that follow.
    DataCenter::sdkConfig.intersitialGamePracticeToggle = c.practiceSwitch;
    DataCenter::configVariable->adsIntersitialThreshold = c.threshold;
    const int counter = TemporaryData::AdsIntersitialCounter;
    EXPECT_EQ(counter, 1) << "raised by this first result of the run";
    RunFor(2.5);
    // The request is counted twice, at the game's own ad manager and at the mediation layer
    // beneath it, so it must also have been passed on.
    EXPECT_EQ(Ads()->RequestCount(InterstitialRequestKind::Show, AdsIntersitialPlacement::PostGame), c.shows);
    EXPECT_EQ(services::AdMediation::DefaultInstance().CallCount(services::AdCallKind::ShowInterstitial, "zelto-inter-postgame"),
              c.shows)
        << "shown on the default ad layer";
    EXPECT_EQ(TemporaryData::AdsIntersitialCounter, counter) << "raised once, at the start";
}

// The counter is 1 in each case. With the switch on, -1 shows the ad regardless of the counter and
// 1 is reached at once, while 2 is not reached yet and 0 shows nothing. With the switch off, even
// -1 shows nothing.
INSTANTIATE_TEST_SUITE_P(SwitchAndThreshold, PracticeInterstitialTest,
                         testing::Values(InterstitialCase{false, -1, 0}, InterstitialCase{true, -1, 1},
                                         InterstitialCase{true, 1, 1}, InterstitialCase{true, 0, 0},
                                         InterstitialCase{true, 2, 0}));

// ---- Missions ---------------------------------------------------------------

TEST_F(PracticeMissionResultTest, AFinishedTaskIsRecordedClaimedAndGrantedWhenItsPopUpCloses) {
    ASSERT_TRUE(PlayMission("t1"));
    // With -1 the interstitial does not depend on how many results came before, so the Campaign ad
    // can be expected after this claim.
    DataCenter::configVariable->adsIntersitialThreshold = -1;
    // Read before the claim. The check while the pop-up is open and the one after it has closed
    // both compare with this amount.
    const int silver = Wallet(CURRENCY::TS);
    // Compared as a difference, so completions recorded earlier do not matter.
    const size_t completions = EventCount("game_mission_completion");
    ASSERT_TRUE(FinishMission(true));
    ASSERT_TRUE(RunUntil([] { return Shown(At("PopupRewardTask")); }, 300));
    EXPECT_TRUE(Shown(At("PanelSuccess")));
    EXPECT_FALSE(Shown(At("PanelFailed")));
    EXPECT_TRUE(DataCenter::playerInfo.playerGameTakData.CheckTaskId("game_catch", "t1")) << "recorded locally";
    EXPECT_EQ(Calls("ClaimGameTaskReward"), 1);
    EXPECT_EQ(Ads()->RequestCount(InterstitialRequestKind::Show, AdsIntersitialPlacement::Campaign), 1)
        << "the Campaign interstitial after the claim";
    EXPECT_EQ(ServerMissions()["taskList"]["game_catch"], Json::array({"t1"})) << "recorded on the server";
    EXPECT_EQ(EventCount("game_mission_completion"), completions + 1);
    const auto completion = services::Analytics::DefaultInstance().EventsNamed("game_mission_completion").back();
    EXPECT_EQ(std::get<std::string>(completion.Find("mission_id")->value), "t1");
    EXPECT_EQ(std::get<int64_t>(completion.Find("mission_day")->value), 1);
    // A mission sends its own completion event, and the events of the other kinds of match must
    // stay out.
    EXPECT_EQ(EventCount("match_statistic") + EventCount("match_practice") + EventCount("match_result"), 0u);

    EXPECT_EQ(TextOf(At("PopupRewardTask/Panel/TxtAmount")), "2");
    EXPECT_EQ(Wallet(CURRENCY::TS), silver) << "granted only when the pop-up closes";
    // Closing the pop-up is what books the reward: the 2 shown in it reach the wallet here,
    // although the server confirmed the claim earlier.
    ASSERT_TRUE(Click(At("PopupRewardTask/Panel/BtnClose")));
    EXPECT_EQ(Wallet(CURRENCY::TS), silver + 2);
    EXPECT_FALSE(Shown(At("PopupRewardTask")));
    const auto gain = services::Analytics::DefaultInstance().EventsNamed("resource_change").back();
    EXPECT_EQ(std::get<std::string>(gain.Find("source")->value), "GameTask");

    // The list: t1 cleared, t2 offered next and played.
    const std::string list = At("ContentTaskParent/TaskList/Content/");
    EXPECT_EQ(TextOf(list + "UnitGameTaskCategory/TxtTitle"), "Misi Kategori");
    // Of every game's tasks: two of the jewel catch, three of the minion game.
    EXPECT_EQ(TextOf(At("ContentTaskParent/TaskList/UnitGameTaskSpecial/TxtProgress")), "1/8");
    // With t1 cleared, t2 is the next open task of the category and is what the play button will
    // start.
    EXPECT_EQ(Mission()->currentTaskId(), "t2");
    EXPECT_EQ(Mission()->currentGoal().itemID, "score");
    ASSERT_TRUE(Click(At("GameTaskAds/BtnPlay")));
    ASSERT_TRUE(RunUntil([] { return Manager() && !Mission(); }, 900));
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::gameTask);
    // Asserted because the next two lines dereference the optional. Playing on has replaced the
    // finished t1 by t2 with its progress at 0.
    ASSERT_TRUE(DataCenter::playerInfo.playerGameTakData.TaskProgress);
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->taskId, "t2");
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->currentProgress, 0);
}

// Plays t2 while t1 is still open. After the failure the screen offers the first open task in the
// order of the category, which is t1 and not the one just played.
TEST_F(PracticeMissionResultTest, AFailedMissionClaimsNothingAndOffersTheSameTaskAgain) {
    ASSERT_TRUE(PlayMission("t2"));
    localBackend()->ClearRequests();
    ASSERT_TRUE(FinishMission(false));
    RunFor(0.5);
    EXPECT_TRUE(Shown(At("PanelFailed")));
    EXPECT_FALSE(Shown(At("PanelSuccess")));
    EXPECT_EQ(Calls("ClaimGameTaskReward"), 0);
    EXPECT_FALSE(Shown(At("PopupRewardTask")));
    EXPECT_EQ(Mission()->currentTaskId(), "t1") << "the first uncleared task of the category";
    EXPECT_TRUE(Find(At("GameTaskAds/BtnPlay"))->GetComponent<ui::Button>()->interactable);

    // Leaving ends the tracking.
    ASSERT_TRUE(Click(At("BtnExit")));
    // Leaving asks for confirmation first. Only the "yes" ends the tracking and starts the way
    // back to the menu.
    ASSERT_TRUE(ClickYes());
    EXPECT_FALSE(DataCenter::playerInfo.playerGameTakData.TaskProgress);
    EXPECT_TRUE(RunUntil([] { return Scene() == CONSTANT_VARIABLE::MENU_SCENE; }, 900));
}

TEST_F(PracticeMissionResultTest, AFailedClaimShowsRetryAndTheRetryClaimsOnce) {
    ASSERT_TRUE(PlayMission("t1"));
    // Scripted before the match ends, because the screen sends the claim by itself once the
    // mission is done. Only the first claim meets the failure, and the retry reaches the local
    // backend.
    localBackend()->ScriptFailure("ClaimGameTaskReward", backend::BackendError::Transport("no route"));
    ASSERT_TRUE(FinishMission(true));
    ASSERT_TRUE(RunUntil([] { return Shown(At("BtnRetry")); }, 300));
    EXPECT_NE(PopUpText().find("no route"), std::string::npos) << PopUpText();
    EXPECT_FALSE(Shown(At("PopupRewardTask")));
    // The local record is written whether or not the claim succeeds, so the player keeps the
    // completed task while the reward is still open.
    EXPECT_TRUE(DataCenter::playerInfo.playerGameTakData.CheckTaskId("game_catch", "t1")) << "kept as completed locally";
    EXPECT_FALSE(ServerMissions()["taskList"]["game_catch"].contains("t1"));
    GlobalScriptScene::Instance->IsActiveCanvasPopup();  // closes the pop-up

    ASSERT_TRUE(Click(At("BtnRetry")));
    EXPECT_FALSE(Shown(At("BtnRetry")));
    ASSERT_TRUE(RunUntil([] { return Shown(At("PopupRewardTask")); }, 300));
    EXPECT_EQ(ServerMissions()["taskList"]["game_catch"], Json::array({"t1"}));
    // The failed attempt is counted as well: one failure and one retry make 2.
    EXPECT_EQ(Calls("ClaimGameTaskReward"), 2);
}

TEST_F(PracticeMissionResultTest, OnceTheCategoryIsClearedThePlayButtonIsNotUsable) {
    ASSERT_TRUE(PlayMission("t2"));
    // Marks t1 as cleared by hand, so that finishing t2 completes the category in a single match.
    DataCenter::playerInfo.playerGameTakData.taskList.Set("game_catch", {"t1"});
    ASSERT_TRUE(FinishMission(true));
    ASSERT_TRUE(RunUntil([] { return Shown(At("PopupRewardTask")); }, 300));
    EXPECT_TRUE(Mission()->currentTaskId().empty());
    EXPECT_FALSE(Find(At("GameTaskAds/BtnPlay"))->GetComponent<ui::Button>()->interactable);
    // Called directly because the button is locked and a click would not get through. The method
    // itself has to refuse when no task is on offer.
    Mission()->BtnAction_Play();
    Frames(5);
    EXPECT_TRUE(Mission()) << "nothing to play: the screen stays";
    EXPECT_FALSE(Shown(At("ContentTaskParent/TaskList/Content/UnitGameTaskCategory/Clear")))
        << "cleared, but its category reward is not claimed yet";
    EXPECT_EQ(TextOf(At("ContentTaskParent/TaskList/UnitGameTaskSpecial/TxtProgress")), "2/8");
}

TEST_F(PracticeMissionResultTest, TheForcedCampaignGateHoldsThePlayButtonUntilAnAdIsReady) {
    DataCenter::sdkConfig.forceGameTaskIntersitial = true;
    ASSERT_TRUE(PlayMission("t2"));
    DataCenter::sdkConfig.forceGameTaskIntersitial = true;
    // Takes the threshold out of play, so that only the missing ad can hold the button back.
    DataCenter::configVariable->adsIntersitialThreshold = -1;
    ASSERT_TRUE(FinishMission(false));
    EXPECT_FALSE(Shown(At("GameTaskAds/BtnPlay"))) << "no ad loaded: the wait object in its place";
    EXPECT_TRUE(Shown(At("GameTaskAds/WaitAds")));
    EXPECT_GE(Ads()->RequestCount(InterstitialRequestKind::Load, AdsIntersitialPlacement::Campaign), 1);
    // The button is hidden, so the method is called directly. It must tell the player to wait and
    // must leave the tracked task as it is.
    Mission()->BtnAction_Play();
    EXPECT_EQ(PopUpText(), MatchResultGameTask::MSG_WAIT_AD);
    Frames(5);
    EXPECT_TRUE(Mission()) << "the match is not started";
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->taskId, "t2");
    // On the default ad layer the Campaign ad arrives and opens the gate.
    ASSERT_TRUE(RunUntil([this] { return Shown(At("GameTaskAds/BtnPlay")); }, 120));
    EXPECT_FALSE(Shown(At("GameTaskAds/WaitAds")));
    Mission()->BtnAction_Play();
    EXPECT_TRUE(RunUntil([] { return !Mission() && Manager() != nullptr; }, 600)) << "the next mission match starts";
}

TEST_F(PracticeMissionResultTest, PlayWaitsForTheTaskListToOfferATask) {
    ASSERT_TRUE(PlayMission("t2"));
    DataCenter::catalogMiscItem.reset();  // read again by the screen, slowly
    // Each answer now takes 120 frames, which leaves a window in which the screen is already shown
    // but its list is not ready.
    localBackend()->SetLatencyFrames(120);
    // FinishMission is not used here, because it would wait for the finished list and miss that
    // window.
    Manager()->IsGameOver = true;
    ASSERT_TRUE(RunUntil([] { return Mission() != nullptr; }, 600));
    // Makes sure that the window has really been met. With a finished list, the press below would
    // test something else.
    ASSERT_FALSE(Mission()->isListReady());
    Mission()->BtnAction_Play();
    Frames(2);
    EXPECT_TRUE(Mission()) << "no task offered yet: nothing starts";
    // The old task is still tracked: the refused press has not moved the tracking to another one.
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->taskId, "t2");
    EXPECT_FALSE(Find(At("GameTaskAds/BtnPlay"))->GetComponent<ui::Button>()->interactable);
    // Once the rewards have been read the list is filled, a task is on offer and the button
    // becomes usable without further action.
    ASSERT_TRUE(RunUntil([] { return Mission()->isListReady(); }, 600));
    EXPECT_TRUE(DataCenter::catalogMiscItem) << "the screen read the reward catalog";
    EXPECT_EQ(Mission()->currentTaskId(), "t1");
    EXPECT_TRUE(Find(At("GameTaskAds/BtnPlay"))->GetComponent<ui::Button>()->interactable);
}

} // namespace
