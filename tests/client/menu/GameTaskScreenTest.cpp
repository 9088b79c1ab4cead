// The mission screen of the menu on the local backend: its rows in the title
// data's order, the first uncleared task selected, the renewal at the
// countdown's end, the timed-out version, the category and all-clear claims,
// the interstitial gate and a mission played from it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "client/behaviour/PoolManager.hpp"
#include "client/match/MatchResultGameTask.hpp"
#include "client/menu/gametask/GameTaskButton.hpp"
#include "client/menu/gametask/GameTaskManager.hpp"
#include "client/menu/gametask/QuestRewardUnit.hpp"
#include "client/menu/gametask/UnitGameTaskList.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/ProgressionFixture.hpp"

namespace {

using menu_test::ProgressionFixture;

// Opens the mission screen by clicking from the home tab, then reads it through its manager and
// scene paths. The manager exists only while the screen is open, so it is looked up at each use
// instead of being kept.
class GameTaskScreenTest : public ProgressionFixture {
protected:
    // Without an argument this is the screen's root; the slash is added only when something
    // follows, since a trailing one would change the path.
    static std::string Screen(const std::string& path = "") {
        return Under("CanvasGameTask") + (path.empty() ? "" : "/" + path);
    }
    static GameTaskManager* Manager() { return engine::GameObject::FindObjectOfType<GameTaskManager>(); }
    // Opens the screen from the home tab; true once the version has answered.
    bool OpenScreen() {
        // Taken before the click, so the wait below needs a new verification call and is not
        // satisfied by an earlier one.
        const int before = Calls("GameTaskVerification");
        if (!RunUntil([] { return Shown(std::string(kHome) + "/BtnGameTask"); }, 200)) return false;
        if (!Click(std::string(kHome) + "/BtnGameTask")) return false;
        // The logged call only proves that the request was sent; the overlay being gone tells that
        // the wait for its answer is over.
        return RunUntil([&] { return Manager() && Calls("GameTaskVerification") > before && !Overlay(); }, 300);
    }
    // The pooled rows in their shown order.
    static std::vector<UnitGameTaskList*> Rows() {
        std::vector<UnitGameTaskList*> rows;
        engine::Transform* content = Manager()->poolTask->PoolParent();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            auto* row = child->GetComponent<UnitGameTaskList>();
            // Inactive children are skipped as rows not in use. The category's row lies under the
            // same parent and is left out by its component.
            if (row && child->activeSelf() && !child->GetComponent<UnitGameTaskCategory>()) rows.push_back(row);
        }
        return rows;
    }
    // Every task of the active categories (every demo game's) cleared on the
    // server and in memory, as after playing them.
    bool ClearEveryTask() {
        // Pairs each active category with the model of its game; a model of another game, or one
        // without that category, is passed over. The claims run against the backend, so a login is
        // needed, and the first refused claim ends the work with false, leaving the earlier ones
        // in place.
        for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
            for (const GameTaskModel& model : *DataCenter::gameTask) {
                const auto* tasks = model.gameTaskId == entry.gameId ? model.taskList.Find(entry.taskCategory) : nullptr;
                if (!tasks) continue;
                std::vector<std::string> cleared;
                for (const auto& [taskId, row] : *tasks) {
                    if (!CallFunction("ClaimGameTaskReward",
                                      Json{{"gameId", entry.gameId}, {"taskId", taskId}, {"category", entry.taskCategory}}))
                        return false;
                    cleared.push_back(taskId);
                }
                // Mirrors the server's state in memory, where the screen looks for cleared tasks.
                // It has to happen before the screen is opened.
                DataCenter::playerInfo.playerGameTakData.taskList.Set(entry.gameId, cleared);
            }
        return true;
    }
    // The tasks of the active categories, every game's.
    static size_t ActiveTasks() {
        // Pairs games and categories as ClearEveryTask does, so the expected "0/N" and "N/N"
        // follow the demo data instead of a fixed number.
        size_t total = 0;
        for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
            for (const GameTaskModel& model : *DataCenter::gameTask)
                if (const auto* tasks = model.gameTaskId == entry.gameId ? model.taskList.Find(entry.taskCategory) : nullptr)
                    total += tasks->size();
        return total;
    }
    // A verification reply with a single category; the reset time is in Unix seconds, to be given
    // relative to Now().
    static Json Version(int version, int64_t nextResetTime) {
        return Envelope(200, "OK",
                        Json{{"version", version},
                             {"nextResetTime", nextResetTime},
                             {"gameTaskList", Json::array({Json{{"gameId", "game_catch"}, {"taskCategory", "catA"}}})},
                             {"rewardAllClear", "reward_allclear"}});
    }
    // The client's idea of the server's time, not the machine's clock, so Now() + 3 really lies
    // three seconds ahead for the countdown.
    static int64_t Now() { return DataCenter::serverTime.ToUnixSeconds(); }
};

TEST_F(GameTaskScreenTest, TheHomeButtonOpensTheTasksInTitleOrderWithTheFirstUnclearedSelected) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenScreen());
    EXPECT_FALSE(Shown("CanvasMainMenuEvent")) << "the home tab is hidden under the screen";
    const std::vector<UnitGameTaskList*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->txtTitle->text, "Misi 1");
    EXPECT_EQ(rows[0]->txtName->text, "Main 1 kali");
    EXPECT_EQ(rows[1]->txtTitle->text, "Misi 2");
    EXPECT_EQ(rows[1]->txtName->text, "Kumpulkan 500 skor");
    EXPECT_EQ(rows[0]->rewardUnit->txtAmount->text, "2") << "reward r1: 2 silver tickets";
    // Nothing is cleared yet, so the first task in title order is the one selected.
    EXPECT_EQ(Manager()->selectedTaskId(), "t1");
    EXPECT_TRUE(rows[0]->objSelected->activeSelf());
    EXPECT_FALSE(rows[1]->objSelected->activeSelf());
    EXPECT_EQ(Manager()->unitCategory->transform()->GetSiblingIndex(), 0) << "the category row comes first";
    EXPECT_FALSE(Interactable(Screen("TaskList/Content/UnitGameTaskCategory/BtnClaim")));
    EXPECT_EQ(TextOf(Screen("UnitGameTaskSpecial/TxtProgress")), fmt::format("0/{}", ActiveTasks()));
    EXPECT_TRUE(Interactable(Screen("PlayArea/BtnPlay")));
    // Gives the countdown time to write its text. Only the beginning is compared, because the
    // remaining time changes as it runs; rfind with position 0 matches at the start alone.
    RunFor(1.2);
    EXPECT_EQ(TextOf(Screen("TxtTimer")).rfind("Reset waktu dalam - ", 0), 0u) << TextOf(Screen("TxtTimer"));

    // The same game again changes nothing; the back button releases the screen.
    Manager()->OnSelectButton(*engine::GameObject::FindObjectOfType<GameTaskButton>());
    EXPECT_EQ(Rows().size(), 2u);
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    RunFor(0.1);
    // Null, not just hidden: leaving by the back button removes the manager with its screen.
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
}

TEST_F(GameTaskScreenTest, TheCountdownsEndRenewsTheVersionAndANewerOneRebuildsTheList) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Set before the screen opens, so the first selection has to step over t1. The reply below
    // keeps version 1, which leaves this entry alone, whereas version 2 later wipes it.
    DataCenter::playerInfo.playerGameTakData.taskList.Set("game_catch", {"t1"});
    // Three seconds are enough to open the screen and still see the countdown reach zero within
    // the test.
    localBackend()->ScriptReply("GameTaskVerification", Version(1, Now() + 3));
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(Manager()->selectedTaskId(), "t2") << "t1 is cleared";
    // Scripted once the first reply has been used, so it answers the renewal. 86400 seconds are a
    // day, which keeps the new countdown from ending during the test.
    localBackend()->ScriptReply("GameTaskVerification", Version(2, Now() + 86400));
    // Two calls: the one on opening and the one at zero. The count rises when the request is sent,
    // so the next line still waits for the version to arrive.
    ASSERT_TRUE(RunUntil([&] { return Calls("GameTaskVerification") == 2; }, 600)) << "asked again at zero";
    ASSERT_TRUE(RunUntil([] { return DataCenter::gameTaskVersion.version == 2 && !Overlay(); }, 100));
    EXPECT_TRUE(DataCenter::playerInfo.playerGameTakData.taskList.empty()) << "the new version starts from nothing";
    EXPECT_EQ(Manager()->selectedTaskId(), "t1") << "the shown list is rebuilt";
    EXPECT_FALSE(Rows()[0]->objClear->activeSelf());
}

TEST_F(GameTaskScreenTest, AVersionAlreadyPastItsResetTimeSaysSoAndOffersNoPlay) {
    ASSERT_TRUE(EnterMenuAsBudi());
    localBackend()->ScriptReply("GameTaskVerification", Version(1, Now() - 10));
    // The clicks are written out instead of calling OpenScreen, because the wait here is for the
    // pop-up about the renewal and not for the overlay to go away.
    ASSERT_TRUE(RunUntil([] { return Shown(std::string(kHome) + "/BtnGameTask"); }, 200));
    ASSERT_TRUE(Click(std::string(kHome) + "/BtnGameTask"));
    ASSERT_TRUE(RunUntil([] { return PopUpText() == GameTaskManager::MSG_RENEWING; }, 300));
    EXPECT_TRUE(Shown(Screen("WaitRenew")));
    EXPECT_TRUE(Shown(Screen("TxtTimerWait"))) << "no countdown";
    EXPECT_FALSE(Interactable(Screen("PlayArea/BtnPlay")));
}

TEST_F(GameTaskScreenTest, AClearedCategoryAndTheAllClearPayOnceEach) {
    ASSERT_TRUE(EnterMenuAsBudi());
    // Done before opening, so the screen is built with the tasks already cleared.
    ASSERT_TRUE(ClearEveryTask());
    ASSERT_TRUE(OpenScreen());
    EXPECT_TRUE(Manager()->selectedTaskId().empty()) << "nothing left to select";
    EXPECT_FALSE(Interactable(Screen("PlayArea/BtnPlay")));
    EXPECT_EQ(TextOf(Screen("UnitGameTaskSpecial/TxtProgress")), fmt::format("{0}/{0}", ActiveTasks()));
    // Taken after the task claims, so whatever those granted stays out of the comparison; the two
    // claims below add one each.
    const int cashback = Item("cashback_5");

    const std::string category = Screen("TaskList/Content/UnitGameTaskCategory");
    ASSERT_TRUE(Interactable(category + "/BtnClaim"));
    ASSERT_TRUE(Click(category + "/BtnClaim"));
    ASSERT_TRUE(RunUntil([] { return Shown(Screen("PopupRewardTask")); }, 300));
    EXPECT_EQ(TextOf(Screen("PopupRewardTask/Panel/TxtAmount")), "1");
    // The server has the claim recorded by the time the pop-up shows, while the item count in
    // memory waits for the pop-up to close.
    EXPECT_EQ(ServerData("gameTaskData")["claimedCategoryReward"], Json::array({"game_catch"}));
    EXPECT_FALSE(Shown(category + "/BtnClaim"));
    EXPECT_TRUE(Shown(category + "/Clear"));
    EXPECT_EQ(EventCount("game_mission_full_completion"), 1u);
    EXPECT_EQ(Item("cashback_5"), cashback) << "granted locally when the pop-up closes";
    ASSERT_TRUE(Click(Screen("PopupRewardTask/Panel/BtnClose")));
    EXPECT_EQ(Item("cashback_5"), cashback + 1);

    ASSERT_TRUE(Interactable(Screen("UnitGameTaskSpecial/BtnClaim")));
    ASSERT_TRUE(Click(Screen("UnitGameTaskSpecial/BtnClaim")));
    // Both claims use the same pop-up. It was closed above, so seeing it again belongs to the
    // all-clear claim.
    ASSERT_TRUE(RunUntil([] { return Shown(Screen("PopupRewardTask")); }, 300));
    ASSERT_TRUE(Click(Screen("PopupRewardTask/Panel/BtnClose")));
    EXPECT_EQ(Item("cashback_5"), cashback + 2);
    EXPECT_TRUE(DataCenter::playerInfo.playerGameTakData.isClaimFinalReward);
    EXPECT_EQ(ServerData("gameTaskData")["isClaimFinalReward"], true);
    EXPECT_FALSE(Interactable(Screen("UnitGameTaskSpecial/BtnClaim")));
    EXPECT_EQ(EventCount("daily_mission_completion"), 1u);
    // The server pays each once.
    EXPECT_FALSE(CallFunction("ClaimGameTaskCategoryReward", Json{{"gameId", "game_catch"}, {"category", "catA"}}));
    EXPECT_FALSE(CallFunction("ClaimGameTaskCompleteReward", Json()));
}

TEST_F(GameTaskScreenTest, AFailedCategoryClaimSaysWhyAndKeepsTheClaimButton) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(ClearEveryTask());
    ASSERT_TRUE(OpenScreen());
    // Fails the request itself, so the client has no reply to read and must fall back to an error
    // text of its own.
    localBackend()->ScriptFailure("ClaimGameTaskCategoryReward", backend::BackendError::Transport("no route"));
    const std::string claim = Screen("TaskList/Content/UnitGameTaskCategory/BtnClaim");
    ASSERT_TRUE(Click(claim));
    ASSERT_TRUE(RunUntil([] { return !PopUpText().empty(); }, 300));
    // Compared up to the bracket, since the error's details follow it.
    EXPECT_EQ(PopUpText().rfind("Gagal mengambil hadiah : Error API [", 0), 0u) << PopUpText();
    // Nothing may be marked as claimed in memory, or the button would not be there for another
    // try.
    EXPECT_TRUE(DataCenter::playerInfo.playerGameTakData.claimedCategoryReward.empty());
    EXPECT_TRUE(Shown(claim));
    EXPECT_TRUE(Interactable(claim));
    EXPECT_FALSE(Shown(Screen("PopupRewardTask")));
}

TEST_F(GameTaskScreenTest, TheForcedInterstitialGateStartsNothingWithoutALoadedAd) {
    ASSERT_TRUE(EnterMenuAsBudi());
    DataCenter::sdkConfig.forceGameTaskIntersitial = true;
    ASSERT_TRUE(OpenScreen());
    // Calls the play action directly, so it is the gate inside it that is tested and not the state
    // of the button.
    Manager()->ButtonActionPlayGame();
    EXPECT_EQ(PopUpText(), GameTaskManager::MSG_WAIT_AD);
    EXPECT_FALSE(DataCenter::playerInfo.playerGameTakData.TaskProgress);
    // Leaves a second for a wrongly started match to change the scene.
    RunFor(1.0);
    EXPECT_EQ(Scene(), CONSTANT_VARIABLE::MENU_SCENE);
}

TEST_F(GameTaskScreenTest, PlayStartsTheSelectedTaskAsAMissionMatchAndItsResultClaimsIt) {
    ASSERT_TRUE(EnterMenuAsBudi());
    ASSERT_TRUE(OpenScreen());
    ASSERT_TRUE(Click(Screen("PlayArea/BtnPlay")));
    ASSERT_TRUE(RunUntilPlaying(1500));
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    EXPECT_EQ(record.modeEvent, MODE_EVENT::gameTask);
    EXPECT_EQ(record.eventStructure.gameID, "game_catch");
    EXPECT_TRUE(record.tokenPlayEvent.empty());
    EXPECT_EQ(record.gameName, "Jewel Catch");
    // Asserted, not just expected, because the lines below read through it.
    ASSERT_TRUE(DataCenter::playerInfo.playerGameTakData.TaskProgress);
    EXPECT_EQ(DataCenter::playerInfo.playerGameTakData.TaskProgress->taskId, "t1");

    auto& progress = DataCenter::playerInfo.playerGameTakData.TaskProgress;
    // Sets the progress to exactly what the goal asks for, so the task counts as done without
    // playing. This has to come before the game over below, which ends the match and leads to the
    // result.
    progress->currentProgress = progress->goal.requireComplete;
    // Qualified because this class has its own Manager(), which hides the match's and returns the
    // mission screen's.
    MatchTest::Manager()->IsGameOver = true;
    ASSERT_TRUE(RunUntil([] {
        auto* screen = engine::GameObject::FindObjectOfType<MatchResultGameTask>();
        // The result screen can exist before its list is filled, so both are waited for.
        return screen && screen->isListReady();
    }, 900));
    // Read from the server's data, so the claim made by the result screen really arrived there.
    EXPECT_EQ(ServerData("gameTaskData")["taskList"]["game_catch"], Json::array({"t1"}));
}

} // namespace
