// The road a player takes: signed in on the local backend, a tier of the demo
// event paid from the menu, and the jewel-catch match played on the title's
// own tuning to its result.
#include <gtest/gtest.h>

#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

constexpr const char* kCard = "CanvasMainMenuEvent/MainScroll/Content/GeneralEventRow/Content/GeneralGameCard";
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";

class CatchFromMenu : public CatchMatchTest {
protected:
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    /// The home tab's card that shows `gameName`.
    static engine::GameObject* GameCard(const std::string& gameName) {
        ui::Text* name = ui::EventSystem::FindText(gameName, Find("CanvasMainMenuEvent"));
        engine::Transform* at = name ? name->transform() : nullptr;
        while (at && at->gameObject()->name != "GeneralGameCard") at = at->parent();
        return at ? at->gameObject() : nullptr;
    }
};

TEST_F(CatchFromMenu, TheDemoEventOpensTheJewelCatchOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(RunUntil([this] { return Shown(kCard); }, 200));
    // The menu shuffles its events: the card is found by its game.
    engine::GameObject* card = GameCard("Jewel Catch");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ui::EventSystem::Click(card));
    RunFor(0.2);
    ASSERT_TRUE(Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay"));
    RunFor(0.2);
    if (Shown("CanvasDetailTurnament")) {
        ASSERT_TRUE(Click("CanvasDetailTurnament/Panel/BtnClose"));
    }
    Step();
    ASSERT_TRUE(Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket"));

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Catch() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_catch");
    ASSERT_TRUE(RunUntil([] { return Catch()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->catchAttribut.difficultLevelParam.size(), 6u);
    EXPECT_EQ(Settings()->catchAttribut.jewelNormalAttribut.size(), Pool()->prefabJewelNormal.size());
    ASSERT_TRUE(RunUntilResult(64 * 70));
    EXPECT_GT(Settings()->catchAnalytic.THD, 0);
}

} // namespace
} // namespace testing_support
