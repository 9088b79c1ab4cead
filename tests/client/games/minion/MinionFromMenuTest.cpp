// The road a player takes: signed in on the local backend, the minion event's
// tier paid from the menu's home row, and the match played on the title's own
// tuning to its result.
#include <gtest/gtest.h>

#include "client/games/minion/MinionGame.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";

class MinionFromMenu : public MinionMatchTest {
protected:
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static GeneralGameListDisplayer* MinionCard() {
        for (GeneralGameListDisplayer* card : engine::GameObject::FindObjectsOfType<GeneralGameListDisplayer>())
            if (card->_eventUnit.gameID == kGameId && card->gameObject()->activeInHierarchy()) return card;
        return nullptr;
    }
};

TEST_F(MinionFromMenu, TheDemoEventOpensTheMinionGameOnTheTitlesTuning) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(RunUntil([] { return MinionCard() != nullptr; }, 200)) << "the home row shows the minion event";
    ASSERT_TRUE(ui::EventSystem::Click(MinionCard()->gameObject()));
    RunFor(0.2);
    ASSERT_TRUE(Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay"));
    RunFor(0.2);
    if (Shown("CanvasDetailTurnament")) {
        ASSERT_TRUE(Click("CanvasDetailTurnament/Panel/BtnClose"));
    }
    Step();
    ASSERT_TRUE(Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket"));

    LogCapture log;  // a refused tuning would be logged here
    ASSERT_TRUE(RunUntil([] { return Game() != nullptr; }, 600)) << "the token arrived and the game opened";
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.gameID, "game_minion");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, kMinionGameName);
    ASSERT_TRUE(RunUntil([] { return Game()->gameState == GAME_STATE::ON_GAME; }, 64 * 20));
    EXPECT_FALSE(log.Contains("refused"));
    EXPECT_EQ(Settings()->minionAttribut.difficultLevelParam.size(), 6u);
    EXPECT_EQ(Settings()->minionAttribut.minionNormalAttribut.size(), Pool()->prefabsMinionNormal.size());
    ASSERT_TRUE(RunUntil([] { return Pool()->objectsCreated() > 12 || !Pool()->minionNormalPool[0].size(); }, 64 * 10))
        << "minions come on the title's tuning";
    ASSERT_TRUE(RunUntilResult(64 * 70));
}

} // namespace
} // namespace testing_support
