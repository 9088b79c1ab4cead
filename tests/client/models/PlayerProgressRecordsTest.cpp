// Newbie-quest progress with its throttled save, the on-boarding save and the
// mission state.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "tests/client/models/PlayerRecordsFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

// Drives the newbie quest, on-boarding and mission records held in DataCenter::playerInfo, with a
// fake backend answering their saves. Quest events enter through CheckQuestProgress or a wallet
// gain, change the amount in memory, and may start a save that the cooldown in TemporaryData can
// hold back. A save's answer arrives through the main-thread queue, so a test must call Frames()
// before it reads an outcome. Mission events go through TriggerTask, while UpdateTaskProgress
// records the task as cleared under its game. The records are statics shared by the tests, so each
// test relies on the fixture's reset before it runs.
QuestDataUnit Quest(const char* next, const char* type, const char* item, int require) {
    return QuestDataUnit{next, "Quest", "reward_1", 0, QuestGoal{type, item, require}};
}

class NewbieQuestTest : public PlayerRecordsTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it resets the statics and installs the fake, so quest
        // data set before it would be lost.
        PlayerRecordsTest::SetUp();
        // q1 leads to q2, and q2 has an empty next id, which ends the chain. The goals differ in
        // type, so a test can switch between a COLLECT and an ACTION quest by changing the id.
        DataCenter::newbieQuestData.Set("q1", Quest("q2", "COLLECT", "TS", 5));
        DataCenter::newbieQuestData.Set("q2", Quest("", "ACTION", "playMatch", 1));
        DataCenter::configVariable = ConfigVariable{};
        DataCenter::configVariable->delayVariable.delaySaveNewbieQuest = 10;
        quest() = PQuestNewbieData::InitialData("q1");
        fake.SetDefaultSuccess("UpdateUserData", backend::UpdateUserDataResult{});
    }
    static PQuestNewbieData& quest() { return DataCenter::playerInfo.newbieQuest; }
    // The saved texts, in order.
    std::vector<Json> Saves() const {
        std::vector<Json> saves;
        // The record travels as JSON text inside the request's data object, so it has to be taken
        // out as a string and parsed a second time before its members can be read.
        for (const auto& request : fake.Requests("UpdateUserData"))
            saves.push_back(Json::parse(request["data"]["newbieQuest"].get<std::string>()));
        return saves;
    }
};

// The amount starts one short of the goal of 5, so a gain of 10 would give 14 and is cut to 5.
// That step makes one save and starts the cooldown at the configured 10.
TEST_F(NewbieQuestTest, ProgressIsClampedToTheGoalAndAReachedGoalIsLeftAlone) {
    quest().currentQuest.amount = 4;
    quest().CheckQuestProgress("TS", 10, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 5);
    EXPECT_EQ(fake.CallCount("UpdateUserData"), 1);
    EXPECT_EQ(TemporaryData::delay_SaveNewbieQuest, 10);

    // With the cooldown cleared, the throttle can't be what holds back a second save; the goal
    // already reached is the reason the call count stays at 1.
    TemporaryData::delay_SaveNewbieQuest = 0;
    quest().CheckQuestProgress("TS", 3, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 5);
    EXPECT_EQ(fake.CallCount("UpdateUserData"), 1);  // no further save

    // A loss never takes the progress below zero.
    quest() = PQuestNewbieData::InitialData("q1");
    quest().CheckQuestProgress("TS", -3, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 0);
}

// Each ignored case misses the goal of q1 (COLLECT, TS) in one respect: another item, another
// type, or the same item in lower case. Matching is therefore exact on both parts and
// case-sensitive.
TEST_F(NewbieQuestTest, OnlyTheGoalsItemAndTypeCount) {
    struct Case { const char* item; QUEST_TYPE type; };
    const Case ignored[] = {
        {"TG", QUEST_TYPE::COLLECT}, {"TS", QUEST_TYPE::CONSUME}, {"TS", QUEST_TYPE::ACTION}, {"ts", QUEST_TYPE::COLLECT},
    };
    for (const auto& c : ignored) quest().CheckQuestProgress(c.item, 2, c.type);
    EXPECT_EQ(quest().currentQuest.amount, 0);

    // Changing just the id keeps the amount at 0 but swaps the goal to that of q2, so one
    // playMatch action now counts.
    quest().currentQuest.questID = "q2";
    quest().CheckQuestProgress("playMatch", 1, QUEST_TYPE::ACTION);
    EXPECT_EQ(quest().currentQuest.amount, 1);

    // A quest that is not in the table, or no quest at all, stops the check.
    quest() = PQuestNewbieData::InitialData("gone");
    quest().CheckQuestProgress("TS", 1, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 0);
    quest() = PQuestNewbieData::InitialData("");
    EXPECT_FALSE(quest().IsAvailableQuest());
    quest().CheckQuestProgress("TS", 1, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 0);
    EXPECT_EQ(fake.CallCount("UpdateUserData"), 1);
}

// Of the four wallet updates, the last alone moves the quest: the first is the wrong currency, the
// second passes false for the quest check, and the third is a SET rather than a gain. The silver
// balance still follows them all: 0 + 2, set to 2, then + 2 gives 4.
TEST_F(NewbieQuestTest, WalletGainsReachTheQuestOnlyForSilverWithTheCheckOn) {
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    wallet.UpdateCurrencyValue(CURRENCY::TG, 2, CHANGE_TYPE::ADD);
    wallet.UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::ADD, false);
    wallet.UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::SET);
    EXPECT_EQ(quest().currentQuest.amount, 0);
    wallet.UpdateCurrencyValue(CURRENCY::TS, 2, CHANGE_TYPE::ADD);
    EXPECT_EQ(quest().currentQuest.amount, 2);
    EXPECT_EQ(wallet.GetCurrencyValue(CURRENCY::TS), 4);
}

TEST_F(NewbieQuestTest, ProgressDuringTheCooldownTravelsWithTheNextSave) {
    // A cooldown of 2 blocks the save but not the progress, so the amount of 3 lives in memory
    // alone until a later event finds the counter at zero.
    TemporaryData::delay_SaveNewbieQuest = 2;
    quest().CheckQuestProgress("TS", 3, QUEST_TYPE::COLLECT);
    EXPECT_EQ(quest().currentQuest.amount, 3);
    EXPECT_EQ(fake.CallCount("UpdateUserData"), 0);

    // Two calls bring the counter from 2 to 0. The next gain then saves the whole record, 3 + 1 =
    // 4, so the progress made during the cooldown isn't lost, and the counter starts again at 10.
    TemporaryData::LowerCooldownCounters();
    TemporaryData::LowerCooldownCounters();
    quest().CheckQuestProgress("TS", 1, QUEST_TYPE::COLLECT);
    ASSERT_EQ(fake.CallCount("UpdateUserData"), 1);
    EXPECT_EQ(Saves()[0]["currentQuest"]["amount"], 4);
    EXPECT_EQ(TemporaryData::delay_SaveNewbieQuest, 10);
    // Starting a save also leaves the name of the API call in the device settings.
    EXPECT_EQ(storage::SettingsStore::Device().GetString("P_playfabAPI"), "UpdateUserData");
}

TEST_F(NewbieQuestTest, SaveWritesTheNormalisedRecordInKeyOrder) {
    quest().questClearList = {"q0", "qA"};
    quest().currentQuest.amount = 2;
    // An optional keeps "not answered yet" apart from an answer of false, which a plain bool could
    // not do.
    std::optional<bool> outcome;
    quest().PF_UpdateQuestData([&](bool ok) { outcome = ok; });
    EXPECT_FALSE(outcome.has_value());  // answered on a later frame
    Frames();
    EXPECT_EQ(outcome, true);

    const Json request = fake.LastRequest("UpdateUserData");
    ASSERT_EQ(request["data"].size(), 1u);
    // The comparison is on the text, not on parsed JSON, so a change in the order of the keys
    // fails here too.
    EXPECT_EQ(request["data"]["newbieQuest"].get<std::string>(),
              R"({"questClearList":["q0","qA"],"currentQuest":{"questID":"q1","amount":2}})");
    EXPECT_EQ(quest().GetNormalizeQuestData(), quest());
}

TEST_F(NewbieQuestTest, AFailedSaveReportsFalseAndKeepsMemoryAndCooldown) {
    // The default success goes first, then two transport failures are set up: one for the save
    // that CheckQuestProgress starts, one for the direct call further down.
    fake.ClearDefault("UpdateUserData");
    fake.FailTransport("UpdateUserData", 2);
    quest().CheckQuestProgress("TS", 2, QUEST_TYPE::COLLECT);
    Frames();
    EXPECT_EQ(quest().currentQuest.amount, 2);
    // The cooldown isn't rolled back by the failure, and neither is the amount, so the progress
    // stays in memory for a later save to carry.
    EXPECT_EQ(TemporaryData::delay_SaveNewbieQuest, 10);

    std::optional<bool> outcome;
    quest().PF_UpdateQuestData([&](bool ok) { outcome = ok; });
    Frames();
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(quest().currentQuest.amount, 2);
}

// The text is "amount / required" and the fill their quotient, here 4 / 5 = 0.8. The return value
// is true once the goal is reached, so it turns with the step from 4 to 5.
TEST_F(NewbieQuestTest, ProgressDisplayWritesCountsAndFill) {
    std::string text = "unchanged";
    float fill = -1.0f;
    quest().currentQuest.amount = 4;
    EXPECT_FALSE(quest().DisplayerCurrentProgressQuest(text, fill));
    EXPECT_EQ(text, "4 / 5");
    EXPECT_FLOAT_EQ(fill, 0.8f);
    quest().currentQuest.amount = 5;
    EXPECT_TRUE(quest().DisplayerCurrentProgressQuest(text, fill));
    EXPECT_EQ(text, "5 / 5");
    EXPECT_FLOAT_EQ(fill, 1.0f);

    testing_support::LogCapture log;
    // For an id that isn't in the quest table the call returns false and leaves the text as the
    // caller had it.
    quest().currentQuest.questID = "gone";
    text = "kept";
    EXPECT_FALSE(quest().DisplayerCurrentProgressQuest(text, fill));
    EXPECT_EQ(text, "kept");
}

class OnBoardingTest : public PlayerRecordsTest {};

// What is written differs from memory on purpose: the doubled checkpoint is saved once and
// isAllComplete is saved as true, while isInitIsland is copied as it stands. Both values of the
// flag are tried so that a fixed value in the save would fail.
TEST_F(OnBoardingTest, SaveCompletesTheTourAndKeepsTheIslandFlagOfMemory) {
    fake.SetDefaultSuccess("UpdateUserData", backend::UpdateUserDataResult{});
    PlayerOnBoarding& record = DataCenter::playerInfo.onBoardingCheckpoint;
    EXPECT_EQ(record, PlayerOnBoarding::InitialData());

    struct Case { bool isInitIsland; const char* saved; };
    const Case cases[] = {
        {true, R"({"checkPoint":["checkPoint1"],"isAllComplete":true,"isInitIsland":true})"},
        {false, R"({"checkPoint":["checkPoint1"],"isAllComplete":true,"isInitIsland":false})"},
    };
    for (const auto& c : cases) {
        record = PlayerOnBoarding{{"checkPoint1", "checkPoint1"}, false, c.isInitIsland};
        const PlayerOnBoarding before = record;
        std::optional<bool> outcome;
        record.PF_UpdateOnboardingData([&](bool ok) { outcome = ok; });
        Frames();
        EXPECT_EQ(outcome, true);
        EXPECT_EQ(fake.LastRequest("UpdateUserData")["data"]["onBoarding"].get<std::string>(), c.saved);
        EXPECT_EQ(record, before);  // the tour stays unfinished in memory
    }
}

TEST_F(OnBoardingTest, AFailedSaveReportsFalse) {
    fake.Fail("UpdateUserData", backend::BackendError::Make(1000, "InvalidParams", "bad"));
    std::optional<bool> outcome;
    DataCenter::playerInfo.onBoardingCheckpoint.PF_UpdateOnboardingData([&](bool ok) { outcome = ok; });
    Frames();
    EXPECT_EQ(outcome, false);
    // Without a callback the outcome is dropped quietly.
    fake.Fail("UpdateUserData", backend::BackendError::Transport("down"));
    // The request is still sent without a callback, which the final count of 2 confirms.
    DataCenter::playerInfo.onBoardingCheckpoint.PF_UpdateOnboardingData(nullptr);
    Frames();
    EXPECT_EQ(fake.CallCount("UpdateUserData"), 2);
}

class MissionTest : public PlayerRecordsTest {
protected:
    static PlayerGameTask& tasks() { return DataCenter::playerInfo.playerGameTakData; }
    static GameTaskModel Model(const char* gameId) {
        GameTaskModel model;
        model.gameTaskId = gameId;
        OrderedDict<QuestDataUnit> easy;
        easy.Set("t1", Quest("", "ACTION", "playMatch", 1));
        easy.Set("t2", Quest("", "COLLECT", "score", 100));
        model.taskList.Set("easy", easy);
        // A category without tasks lets the tests tell an empty category from one that is missing.
        model.taskList.Set("empty", {});
        return model;
    }
};

// Local version 1 against server version 2 makes CheckVersion return true, adopt 2 and clear
// progress, cleared tasks and both kinds of claim. The second call finds the versions equal and
// returns false.
TEST_F(MissionTest, VersionChangeDropsTheLocalStateOnce) {
    DataCenter::gameTaskVersion.version = 2;
    tasks().currentVerison = 1;
    tasks().SetProgress("g1", "t1", QuestGoal{"ACTION", "playMatch", 1});
    tasks().taskList.Set("g1", {"t1"});
    tasks().claimedCategoryReward = {"easy"};
    tasks().isClaimFinalReward = true;

    EXPECT_TRUE(tasks().CheckVersion());
    EXPECT_EQ(tasks().currentVerison, 2);
    EXPECT_FALSE(tasks().TaskProgress.has_value());
    EXPECT_TRUE(tasks().taskList.empty());
    EXPECT_TRUE(tasks().claimedCategoryReward.empty());
    EXPECT_FALSE(tasks().isClaimFinalReward);
    EXPECT_FALSE(tasks().CheckVersion());
}

TEST_F(MissionTest, TriggersMoveTheMatchingMissionOnly) {
    EXPECT_FALSE(tasks().TriggerTask("score", 10));  // no mission played

    tasks().SetProgress("g1", "t2", QuestGoal{"COLLECT", "score", 100});
    struct Step { const char* goal; int amount; CHANGE_TYPE change; int progress; bool complete; };
    // The steps run on one mission, so each starts from the last result. ADD and SET count and
    // stop at zero: 40 - 70 gives 0, and SET -5 gives 0. DEC and a foreign goal change nothing.
    // There is no upper cap, so 120 stays 120 of 100.
    const Step steps[] = {
        {"score", 40, CHANGE_TYPE::ADD, 40, false},  {"other", 90, CHANGE_TYPE::ADD, 40, false},
        {"score", 30, CHANGE_TYPE::DEC, 40, false},  {"score", -70, CHANGE_TYPE::ADD, 0, false},
        {"score", 120, CHANGE_TYPE::SET, 120, true}, {"score", 5, CHANGE_TYPE::DEC, 120, true},
        {"score", -5, CHANGE_TYPE::SET, 0, false},   {"score", 100, CHANGE_TYPE::ADD, 100, true},
    };
    for (const auto& s : steps) {
        // The result says whether the mission stands complete, not whether this event moved it:
        // the ignored DEC at 120 still returns true.
        EXPECT_EQ(tasks().TriggerTask(s.goal, s.amount, s.change), s.complete) << s.goal << " " << s.amount;
        EXPECT_EQ(tasks().TaskProgress->currentProgress, s.progress);
    }
    EXPECT_EQ(tasks().TaskProgress->GetProgressText(), "100/100");
}

TEST_F(MissionTest, ResetClearsOnlyTimerGoals) {
    tasks().ResetProgress();  // nothing in progress: nothing happens
    tasks().SetProgress("g1", "t1", QuestGoal{"ACTION", "tap", 10});
    tasks().TriggerTask("tap", 4);
    tasks().ResetProgress();
    EXPECT_EQ(tasks().TaskProgress->currentProgress, 4);
    // Starting another mission puts the progress back to 0, so the 4 taps of the ACTION goal don't
    // carry over to the TIMER goal.
    tasks().SetProgress("g1", "t3", QuestGoal{"TIMER", "tap", 10});
    EXPECT_EQ(tasks().TaskProgress->currentProgress, 0);
    tasks().TriggerTask("tap", 4);
    tasks().ResetProgress();
    EXPECT_EQ(tasks().TaskProgress->currentProgress, 0);
    // ResetTask drops the mission itself, whereas ResetProgress keeps it and zeroes the count.
    tasks().ResetTask();
    EXPECT_FALSE(tasks().TaskProgress.has_value());
}

TEST_F(MissionTest, ClearedTasksAndCategories) {
    const GameTaskModel model = Model("g1");
    // Without a cleared list for the game the answer is false even for a category that has no
    // tasks; once a list exists, the same question gives true.
    EXPECT_FALSE(tasks().IsClearCategory(model, "empty"));  // no cleared list yet

    tasks().SetProgress("g1", "t1", QuestGoal{"ACTION", "playMatch", 1});
    // UpdateTaskProgress doesn't look at the count, which is still 0 of 1, and leaves the mission
    // in place, so a second call appends t1 again. Callers have to decide when a task is done; the
    // list doesn't remove duplicates.
    tasks().UpdateTaskProgress();
    tasks().UpdateTaskProgress();
    ASSERT_NE(tasks().taskList.Find("g1"), nullptr);
    EXPECT_EQ(*tasks().taskList.Find("g1"), (std::vector<std::string>{"t1", "t1"}));
    EXPECT_TRUE(tasks().CheckTaskId("g1", "t1"));
    EXPECT_FALSE(tasks().CheckTaskId("g1", "t2"));
    EXPECT_FALSE(tasks().CheckTaskId("g2", "t1"));
    EXPECT_FALSE(tasks().IsClearCategory(model, "easy"));
    EXPECT_TRUE(tasks().IsClearCategory(model, "empty"));

    tasks().SetProgress("g1", "t2", QuestGoal{"COLLECT", "score", 100});
    tasks().UpdateTaskProgress();
    EXPECT_TRUE(tasks().IsClearCategory(model, "easy"));

    testing_support::LogCapture log;
    // An unknown category counts as not cleared and is named in the log, unlike the known but
    // empty one.
    EXPECT_FALSE(tasks().IsClearCategory(model, "hard"));
    EXPECT_TRUE(log.Contains("no category \"hard\""));
}

TEST_F(MissionTest, AllCategoriesNeedEverySet) {
    EXPECT_TRUE(tasks().IsClearAllCategory("easy"));  // no mission sets
    DataCenter::gameTask = std::vector<GameTaskModel>{Model("g1"), Model("g2")};
    tasks().taskList.Set("g1", {"t1", "t2"});
    EXPECT_FALSE(tasks().IsClearAllCategory("easy"));
    // The ids are stored in the reverse of the model's order; being present is what counts, not
    // the position.
    tasks().taskList.Set("g2", {"t2", "t1"});
    EXPECT_TRUE(tasks().IsClearAllCategory("easy"));
}

// 2 - 9 would be -7 and stops at 0. Reaching the required 3 exactly is enough to complete the
// task.
TEST(PlayerGameTaskProgressTest, UpdateProgressKeepsToZeroAndAbove) {
    PlayerGameTaskProgress progress{"g", "t", QuestGoal{"COLLECT", "x", 3}, 0};
    progress.UpdateProgress(2, CHANGE_TYPE::ADD);
    EXPECT_EQ(progress.GetProgressText(), "2/3");
    EXPECT_FALSE(progress.IsCompleteTask());
    progress.UpdateProgress(-9, CHANGE_TYPE::ADD);
    EXPECT_EQ(progress.currentProgress, 0);
    progress.UpdateProgress(3, CHANGE_TYPE::SET);
    EXPECT_TRUE(progress.IsCompleteTask());
}

} // namespace
