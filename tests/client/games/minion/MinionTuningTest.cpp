/*
 * Checks the path of the tuning record, from the stored content to its effect in a match. The
 * content tests read the demo title data and the built-in default and load the animations that the
 * minion kinds refer to. The others install a changed, short or broken record and then either call
 * LoadTuning directly or enter a match, looking at the values in use and at the log. A record that
 * cannot be read is replaced as a whole by the default, whereas short lists are accepted and
 * logged. The last test ties kills to a mission goal that ends the match.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "client/assets/ShtAnimationSprite.hpp"
#include "client/games/minion/MinionDefaultTuning.hpp"
#include "client/games/minion/MinionGameAttributJson.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "client/games/minion/MinionTemplates.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/QuestGoal.hpp"
#include "platform/backend/local/LocalBackendContent.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/match/RefusedTunings.hpp"

namespace testing_support {
namespace {

using MinionTuning = MinionMatchTest;

TEST(MinionTuningContent, TheDemoTitleAndTheDefaultHoldSixLevelsAndOneEntryPerMinionKind) {
    const auto dir = backend::LocalBackendContent::FindContentDir("");
    ASSERT_TRUE(dir);
    std::ifstream file(*dir + "/backend/title-data.json");
    const Json titleData = Json::parse(file);
    // The values in the title data are themselves JSON text, so the entry has to be parsed a
    // second time.
    const Json entry = Json::parse(titleData.at("game_minion").get<std::string>());
    EXPECT_EQ(entry.at("sceneName"), "scene_MinionGame");
    EXPECT_EQ(entry.at("gameName"), "Minion Crush");
    // Both records go through the same checks, because a match may run on either: the title's own,
    // or the default when that one is refused.
    for (const Json& holder : {entry, Json::parse(MinionDefaultTuningText())}) {
        MinionGameAttribut tuning;
        std::string error;
        ASSERT_TRUE(jsonrecord::FromJson(holder.at("minionCrushAttribut"), tuning, &error)) << error;
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
        EXPECT_EQ(tuning.minionNormalAttribut.size(), static_cast<size_t>(miniongame::kNormalKinds));
        EXPECT_EQ(tuning.baseGameAttribut.timeGameDuration, 60);
        EXPECT_GT(tuning.scoreDecreaseMiss, 0);
        EXPECT_GT(tuning.planeAttribut.scorePoint, 0);
        for (const MinionGameParam& level : tuning.difficultLevelParam) {
            EXPECT_GT(level.minionSpeed, 0.0f);
            EXPECT_GT(level.minionRateScale, 0.0f);
        }
    }
    // The game's event and its missions.
    const Json schedule = Json::parse(titleData.at("eventScheduleContent").get<std::string>());
    int events = 0;
    for (const Json& event : schedule.at("allEventList"))
        if (event.at("gameID") == "game_minion") ++events;
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(entry.at("gameTask").at("taskList").contains("catM"));
}

TEST_F(MinionTuning, EachTemplatesAnimationIDIsItsKindAndLoadsFromTheCatalogue) {
    std::map<std::string, content::AssetHandle<ShtAnimationSprite>> loads;
    // All loads are started before the single Step below, which has to be enough to finish them
    // together.
    for (int k = 0; k < miniongame::kNormalKinds; ++k)
        loads[std::to_string(k)] = content::ContentCatalog::Main().LoadAssetAsync<ShtAnimationSprite>(miniongame::KEY_ANIMATION + std::to_string(k));
    loads["jackpot"] = content::ContentCatalog::Main().LoadAssetAsync<ShtAnimationSprite>(std::string(miniongame::KEY_ANIMATION) + "jackpot");
    Step();
    for (auto& [name, handle] : loads) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(handle->IsDone());
        ASSERT_NE(handle->Result(), nullptr);
        // The jackpot name is tested first because std::stoi would throw on it.
        EXPECT_EQ(handle->Result()->ID, name == "jackpot" ? 99 : std::stoi(name));
        ASSERT_NE(handle->Result()->State(0), nullptr);
        EXPECT_GT(handle->Result()->State(0)->FrameCount(), 1);
        EXPECT_TRUE(content::ContentCatalog::Main().Release(handle));
    }
    // Quiet, so that no spawn enlarges the pool before its minions are counted.
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    int minions = 0;
    // Minions waiting in the pool are inactive, so the search has to include those: one per normal
    // kind and one for the jackpot, 5 in all with four normal kinds.
    for (MinionNormalBehaviour* minion : engine::GameObject::FindObjectsOfType<MinionNormalBehaviour>(true)) {
        SCOPED_TRACE(minion->name());
        ASSERT_NE(minion->assetSprite, nullptr);
        EXPECT_EQ(minion->assetSprite->ID, minion->indexPrefab < 0 ? 99 : minion->indexPrefab);
        ++minions;
    }
    EXPECT_EQ(minions, miniongame::kNormalKinds + 1);
}

// Each refused record: logged as an error, and the match runs on the shipped default.
TEST_F(MinionTuning, AMissingOrBrokenRecordIsRefusedAndTheDefaultServes) {
    for (const RefusedTuning& c : RefusedTunings(DefaultTuning(), "scoreDecreaseMiss")) {
        SCOPED_TRACE(c.name);
        // A new capture for each record, so that a count of 1 means one refusal for this very
        // record.
        LogCapture log;
        Install(c.record);
        // Install would store a null value under the key, while this case is about the key not
        // being there, so it is erased.
        if (c.record.is_null()) DataCenter::gameDatabase[kGameId].erase("minionCrushAttribut");
        const MinionGameAttribut tuning = MinionGameSingleton::LoadTuning(kGameId);
        EXPECT_EQ(log.Count("the tuning of game \"game_minion\" is refused"), 1);
        EXPECT_EQ(tuning.scoreDecreaseMiss, 20);
        EXPECT_EQ(tuning.difficultLevelParam.size(), 6u);
    }
    LogCapture log;
    // Goes one step further than the records above: even the lookup of the game itself finds
    // nothing.
    DataCenter::gameDatabase.clear();
    EXPECT_EQ(MinionGameSingleton::LoadTuning(kGameId).minionNormalAttribut.size(), 4u) << "no game entry at all";
    EXPECT_TRUE(log.Contains("is refused"));
}

TEST_F(MinionTuning, AMatchOnARefusedRecordPlaysOnTheDefault) {
    LogCapture log;
    // A plain string where an object belongs.
    Install(Json("rusak"));
    ASSERT_TRUE(EnterMinion());
    // Entering the whole match logs the refusal just once.
    EXPECT_EQ(log.Count("is refused"), 1);
    EXPECT_EQ(Settings()->minionAttribut.baseGameAttribut.timeGameDuration, 60);
    // The default of 60 s shows on the clock as one full minute.
    EXPECT_EQ(Game()->gameTimer().Minutes(), 1);
}

TEST_F(MinionTuning, ShortLevelsUseTheLastEntryForTheLevelsBeyond) {
    LogCapture log;
    Json tuning = QuietTuning();
    tuning["difficultLevelParam"] = Json::array({{{"minionRateScale", 1.0}, {"minionSpeed", 1.5}, {"planeRateScale", 1.0}, {"planeSpeed", 2.0}},
                                                 {{"minionRateScale", 1.4}, {"minionSpeed", 2.5}, {"planeRateScale", 1.2}, {"planeSpeed", 3.0}}});
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    EXPECT_EQ(log.Count("difficultLevelParam has 2 of 6 levels"), 1);
    EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.minionSpeed, 1.5f);
    // The first step moves from 1.5 to the second entry at 2.5. The five that follow must stay
    // there, although the list has nothing more to offer. The quiet tuning keeps the level from
    // changing by itself, so these calls are the only steps.
    for (int step = 0; step < 6; ++step) {
        Settings()->difficultManager->ChangeDifficultLevel();
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.minionSpeed, 2.5f);
        EXPECT_FLOAT_EQ(Settings()->currentDifficultParam.planeRateScale, 1.2f);
    }
}

TEST_F(MinionTuning, KindsWithoutAnEntryNeverSpawn) {
    LogCapture log;
    Json tuning = QuietTuning();
    // Standing minions never reach the border, so each one spawned is still there to be counted.
    for (Json& level : tuning["difficultLevelParam"]) level["minionSpeed"] = 0.0;
    // The single entry passes its roll on every frame, so 10 frames give 10 minions of kind 0,
    // while kinds 1 to 3 have no entry at all.
    tuning["minionNormalAttribut"] = Json::array({{{"scorePoint", 5}, {"spawnProbability", 100}, {"spawnRate", 0.0}}});
    Install(tuning);
    ASSERT_TRUE(EnterMinion());
    EXPECT_EQ(log.Count("minionNormalAttribut has 1 entries for 4 minion kinds"), 1);
    // Ten spawns with four draws each use 40 of these.
    for (int i = 0; i < 100; ++i) engine::Random::Script({0.0});
    Frames(10);
    std::map<int, int> kinds;
    for (MinionNormalBehaviour* minion : engine::GameObject::FindObjectsOfType<MinionNormalBehaviour>())
        if (!minion->onTouched()) ++kinds[minion->indexPrefab];
    EXPECT_EQ(kinds[0], 10);
    EXPECT_EQ(kinds.size(), 1u);
    EXPECT_EQ(Pool()->minionNormalRateTimer()[1], 0.0f) << "no timer runs for them";
}

TEST_F(MinionTuning, KillsCountForTheMissionAndItsGoalEndsTheMatch) {
    Install(QuietTuning());
    // The mission and its goal of 2 kills are stored before the match is entered in the gameTask
    // mode.
    DataCenter::playerInfo.playerGameTakData.SetProgress(kGameId, "t2", QuestGoal{"COLLECT", miniongame::GOAL_MINION_KILL, 2});
    ASSERT_TRUE(EnterMinion(MODE_EVENT::gameTask));
    for (int kind : {0, 1}) {
        MinionNormalBehaviour* minion = SpawnMinion(kind, kLeft, 0.0f);
        ASSERT_NE(minion, nullptr);
        // Kind 0 stands at x -0.5 and kind 1 at 0.5, far enough apart for each tap to kill one. A
        // tap that took both would end the match before the first check.
        Hold(*minion, {static_cast<float>(kind) - 0.5f, 0.0f});
    }
    // Lets both minions run their start before they are tapped.
    Step(kFrame);
    Tap({-0.5f, 0.0f});
    EXPECT_FALSE(GameManagerPVP::IsGameOver);
    Tap({0.5f, 0.0f});
    EXPECT_TRUE(GameManagerPVP::IsGameOver) << "the second kill reached the goal";
    ASSERT_TRUE(RunUntilResult());
}

} // namespace
} // namespace testing_support
