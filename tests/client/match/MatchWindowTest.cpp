// The match screens in a real window: the waiting countdown, the match with
// its interface and the pause panel are drawn. They need a display and skip
// without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "client/match/MatchResultGameTask.hpp"
#include "client/match/MatchResultManager.hpp"
#include "client/match/MatchResultPractice.hpp"
#include "client/match/PauseManager.hpp"
#include "client/match/PracticeMissionResultTemplates.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/CloudCalls.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/desktop/DesktopApp.hpp"
#include "platform/desktop/PngFile.hpp"
#include "tests/support/backend/FakeBackendClient.hpp"
#include "tests/support/match/MatchTest.hpp"

// LeakSanitizer calls this hook by its fixed name for built-in suppressions, hence the C linkage
// and the place outside the namespace. Leaks with libdbus in their stack are ignored, so they do
// not fail the run. In a build without the sanitizer nothing calls it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// Fixture that drives the match scenes through a real desktop window instead of bare engine steps.
// Tests advance with RunWindow or app_->Run and judge a picture by the number of colours that
// Colours finds in it.
class MatchWindowTest : public testing_support::MatchTest {
protected:
    // A skip here also keeps the test body from running, so the tests may use app_ without a
    // check. TearDown still runs after a skip.
    void SetUp() override {
        if (!desktop::DesktopApp::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on";
        app_ = std::make_unique<desktop::DesktopApp>(
            desktop::DesktopAppDef{.title = "zelto match test", .scale = 0.5f, .softwareRenderer = true, .audio = false});
        if (!app_->Open()) GTEST_SKIP() << "the window could not be opened";
        // Opening the window can queue events of its own. They are collected and thrown away so
        // that the first frames of the test do not receive them as input.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // With the variable set, the pictures go to that directory and Colours leaves them there.
        // Otherwise they go to the temporary directory and are removed once they are counted.
        const char* keep = std::getenv("ZELTO_KEEP_SHOTS");
        dir_ = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
    }
    // Also correct after a skipped SetUp, because resetting an empty pointer does nothing.
    void TearDown() override { app_.reset(); }

    // Checks the condition before each frame and steps one frame at a time, so it stops on the
    // very frame that fulfils it. Running out of frames is not reported, so callers must check the
    // state themselves afterwards.
    void RunWindow(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) app_->Run(engine(), {.frames = 1});
    }
    // Distinct colours in a sample of the window: more than a backdrop.
    size_t Colours(const std::string& name) {
        // The process id keeps test processes that run side by side from overwriting each other's
        // pictures.
        const std::string path = (dir_ / ("zelto-match-" + std::to_string(::getpid()) + "-" + name + ".png")).string();
        EXPECT_TRUE(app_->SaveScreenshot(path));
        desktop::RgbaImage image;
        EXPECT_TRUE(desktop::PngFile::Read(path, image));
        std::set<uint32_t> colours;
        // Four bytes make a pixel, so the step takes every 61st one. As 61 is prime, the sampled
        // columns shift from row to row: in a picture 640 pixels wide, column 610 of the first row
        // is followed by column 31 of the second. Alpha is left out of the packed colour.
        for (size_t i = 0; i + 3 < image.pixels.size(); i += 4 * 61)
            colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
        if (!std::getenv("ZELTO_KEEP_SHOTS")) std::filesystem::remove(path);
        // An empty picture gives 0, which is below every threshold the tests use.
        return colours.size();
    }

    // Empty until SetUp has found a display, and reset in TearDown.
    std::unique_ptr<desktop::DesktopApp> app_;
    std::filesystem::path dir_;
};

TEST_F(MatchWindowTest, TheWaitingScreenTheMatchAndThePausePanelAreDrawn) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::matchmaking));
    RunWindow([] { return Find("CanvasMatchWait") != nullptr; }, 300);
    app_->Run(engine(), {.frames = 45});  // the curtain lifts over 0.5 s
    EXPECT_GE(Colours("wait"), 4u);
    RunWindow([] { return Manager()->gameState == GAME_STATE::ON_GAME; }, 600);
    // Needed because RunWindow also returns when its frames run out. Without it, the hits below
    // could land outside play.
    ASSERT_EQ(Manager()->gameState, GAME_STATE::ON_GAME);
    for (int i = 0; i < 4; ++i) Manager()->Hit(10);
    app_->Run(engine(), {.frames = 10});
    EXPECT_GE(Colours("play"), 4u);
    Manager()->BtnAction_pauseGame();
    // The panel is loaded over some frames after the press, so the picture has to wait for the
    // paused flag.
    RunWindow([] { return PauseManager::isPaused; }, 30);
    app_->Run(engine(), {.frames = 5});
    EXPECT_GE(Colours("pause"), 3u);
}

// One result layout: the property type selects the duel or the rumble screen, the flag its
// orientation.
struct ResultLayout {
    const char* propertyType;
    bool portrait;
};

class ResultWindowTest : public MatchWindowTest, public ::testing::WithParamInterface<ResultLayout> {};

// Takes two pictures of one screen: one during its countdown, while the outcome is still open, and
// one after a winning outcome has been handed in.
TEST_P(ResultWindowTest, TheResultIsDrawnCountingAndWithItsOutcome) {
    const ResultLayout& layout = GetParam();
    testing_support::FakeBackendClient backend;
    // One scripted answer serves the cloud functions called during this match: a success with
    // empty detail, so that the registration goes through.
    backend.Succeed("ExecuteFunction", backend::ExecuteFunctionResult{.functionResult = R"({"code":200,"message":"","detail":{}})"});
    backend.Install();
    DataCenter::playerInfo.onBoardingCheckpoint.isAllComplete = true;
    testing_support::TestGameManager::settings.tuning.timeGameDuration = 2;
    // The menu turns the screen for a landscape game.
    if (!layout.portrait) engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(EnterMatch(MODE_EVENT::matchmaking, layout.propertyType, layout.portrait));
    // The limit is generous because the waiting countdown of the competitive modes runs before
    // play.
    RunWindow([] { return Manager()->gameState == GAME_STATE::ON_GAME; }, 900);
    Manager()->Hit(40);
    RunWindow([] { return ResultScreen() != nullptr; }, 900);
    MatchResultManager* screen = ResultScreen();
    ASSERT_NE(screen, nullptr);
    // Fixes the picture to one known moment of the countdown instead of a number of frames.
    RunWindow([screen] { return screen->counter() == 4; }, 200);
    const std::string name = std::string("result-") + layout.propertyType + (layout.portrait ? "-verti" : "-hori");
    EXPECT_GE(Colours(name + "-countdown"), 4u);

    // The server's outcome, as the realtime database hands it over.
    const std::string token = TemporaryData::eventPropertyOnScore.tokenPlayEvent;
    // Built after the match, because it carries the token of the match just played. The entry for
    // PLAYER01 has the status "win" and the same 40 points as the hit above, and the win title
    // awaited below depends on it.
    const std::string outcome = R"({"match":true,"token":")" + token + R"(","result":[)"
        R"({"profile":{"PlayerId":"PLAYER01","DisplayName":"Budi"},"status":"win","rank":1,"reward":1250000,"score":40},)"
        R"({"profile":{"PlayerId":"P2","DisplayName":"Sari","AvatarUrl":"{\"FEM\":0,\"AVA\":1}"},"status":"lose","rank":2,"score":12}],"participant":2,"capacity":10})";
    // Hands the outcome straight to the screen's listener method, so no realtime database takes
    // part. An empty databaseError marks it as a regular value.
    screen->FB_ValueChange({.rawJsonValue = outcome, .databaseError = std::nullopt});
    RunWindow([screen] { return screen->panelWinTitle->activeSelf(); }, 400);
    ASSERT_TRUE(screen->panelWinTitle->activeSelf());
    app_->Run(engine(), {.frames = 5});
    EXPECT_GE(Colours(name + "-win"), 5u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResultWindowTest,
                         ::testing::Values(ResultLayout{"DUEL", true}, ResultLayout{"RUMBLE", false}));

// The parameter is the orientation: true for portrait, false for landscape.
class PracticeMissionWindowTest : public MatchWindowTest, public ::testing::WithParamInterface<bool> {};

// Plays two matches in one process, first practice and then a mission, and draws the result screen
// of each. The data each screen lists is put into DataCenter by hand before its match is entered.
TEST_P(PracticeMissionWindowTest, ThePracticeAndMissionResultsAreDrawn) {
    const bool portrait = GetParam();
    RegisterPracticeMissionResultTemplates();  // in place of the stand-ins
    testing_support::FakeBackendClient backend;
    backend.Succeed("ExecuteFunction", backend::ExecuteFunctionResult{.functionResult = R"({"code":200,"message":"","detail":{}})"});
    backend.Install();
    testing_support::TestGameManager::settings.tuning.timeGameDuration = 2;
    if (!portrait) engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    const std::string name = portrait ? "-verti" : "-hori";

    // A single active tier, stored under the reference id that the played event points to. The
    // list opened from the practice result is filled through that link.
    PropertyEventUnit tier;
    tier.propertyId = "p1";
    tier.propertyName = "Duel 1";
    tier.prizePool = 1000;
    tier.isActive = true;
    DataCenter::eventPropertyData["prop_T"].propertyData = {tier};
    TemporaryData::eventPropertyOnScore.eventStructure.eventPropertyRefId = "prop_T";
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "DUEL", portrait));
    // Manager() is tested first because there may be no match scene yet while the loading runs.
    RunWindow([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, 900);
    Manager()->Hit(40);
    RunWindow([] {
        auto* screen = engine::GameObject::FindObjectOfType<MatchResultPractice>();
        return screen && screen->isShowUIResult();
    }, 900);
    app_->Run(engine(), {.frames = 40});
    EXPECT_GE(Colours("practice" + name), 4u);
    ASSERT_TRUE(Click("CanvasResult/BtnOpenProperty"));
    app_->Run(engine(), {.frames = 5});
    EXPECT_GE(Colours("practice-tiers" + name), 4u);

    GameTaskModel missions;
    missions.gameTaskId = "game_test";
    // Builds a score mission. Both tasks name the reward "r1", which the catalogue entry below
    // must contain.
    const auto task = [](const char* text, int require) {
        QuestDataUnit unit;
        unit.questName = text;
        unit.rewardID = "r1";
        unit.questGoal = {"COLLECT", "score", require};
        return unit;
    };
    // The same category key, "catA", has to appear here and in the gameTaskList entry for the
    // game. That entry says which category of the game is current.
    missions.taskList.Set("catA", {{"t1", task("Kumpulkan 1000 skor", 1000)}, {"t2", task("Kumpulkan 500 skor", 500)}});
    DataCenter::gameTask = std::vector<GameTaskModel>{missions};
    DataCenter::gameTaskVersion.gameTaskList = {{"game_test", "catA"}};
    backend::CatalogItem reward;
    reward.itemId = "r1";
    reward.customData = R"({"itemId":"TS","itemType":"currency","itemAmount":2})";
    DataCenter::catalogMiscItem = DataCenter::Catalog{{"r1", reward}};
    // Tracks t1 with its goal of 1000. No point is scored in the match that follows, so the
    // mission ends unfinished and the failed panel is the one to expect.
    DataCenter::playerInfo.playerGameTakData.SetProgress("game_test", "t1", {"COLLECT", "score", 1000});
    ASSERT_TRUE(EnterMatch(MODE_EVENT::gameTask, "DUEL", portrait));
    RunWindow([] { return Manager() && Manager()->gameState == GAME_STATE::ON_GAME; }, 900);
    RunWindow([] {
        auto* screen = engine::GameObject::FindObjectOfType<MatchResultGameTask>();
        // Being shown is not enough: the rows are filled separately, and the picture must contain
        // them.
        return screen && screen->isShowUIResult() && screen->isListReady();
    }, 900);
    app_->Run(engine(), {.frames = 40});
    EXPECT_TRUE(Find("CanvasResult/PanelFailed"));
    EXPECT_TRUE(Find("CanvasResult/ContentTaskParent/TaskList/Content/UnitGameTaskList"));
    EXPECT_GE(Colours("mission" + name), 5u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PracticeMissionWindowTest, ::testing::Values(true, false));

} // namespace
