// The whole road a player takes, headless on the local backend: signed in,
// a duel tier of the demo event paid with a golden ticket, the real jewel
// catch played to its end by a scripted finger, the duel's outcome decided by
// the server, and back to the menu's home tab.
#include <gtest/gtest.h>

#include "client/games/catch/CatchManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/MatchResultDuelManager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "app/CatchBot.hpp"
#include "tests/support/client/ClientTest.hpp"

namespace {


constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";

class PlayerRoadTest : public testing_support::ClientTest {
protected:
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static CatchManager* Catch() { return engine::GameObject::FindObjectOfType<CatchManager>(); }
    static MatchResultDuelManager* Duel() { return engine::GameObject::FindObjectOfType<MatchResultDuelManager>(); }
    static int Wallet(CURRENCY currency) { return DataCenter::playerInfo.playerCurrency.GetCurrencyValue(currency); }
    int ServerBalance(const char* code) {
        int balance = -1;
        backend::Client().GetUserInventory({}, [&](const backend::GetUserInventoryResult& r) {
            if (const int* value = r.virtualCurrency.Find(code)) balance = *value;
        }, [](const backend::BackendError&) {});
        RunUntil([&] { return balance >= 0; }, 60);
        return balance;
    }
    // The scripted finger plays until the match is over; false when it never ends.
    bool PlayToTheEnd() {
        bool down = false;
        engine::Vector2 at{};
        for (int frame = 0; frame < 60 * 90 && !GameManagerPVP::IsGameOver; ++frame) {
            if (!Catch()) return false;
            if (auto finger = CatchBot::Finger(); finger && Catch()->gameState == GAME_STATE::ON_GAME) {
                at = *finger;
                if (!down) ui::EventSystem::current()->PointerDown(0, at);
                else ui::EventSystem::current()->PointerMove(0, at);
                down = true;
            }
            Step();
        }
        if (down) ui::EventSystem::current()->PointerUp(0, at);
        Step();
        return down && GameManagerPVP::IsGameOver;
    }
};

TEST_F(PlayerRoadTest, SignInADuelPaidWithAGoldenTicketTheJewelCatchItsOutcomeAndBackToTheMenu) {
    ASSERT_TRUE(Boot() && SignIn("AB12CD") && EnterMenu());
    ASSERT_TRUE(RunUntil([] { return GameCard("game_catch") != nullptr; }, 200));
    const int golden = Wallet(CURRENCY::TG);
    ASSERT_GT(golden, 0);
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), std::to_string(golden));

    // The demo event's page, its first tier, the rules the first time, the tier pop-up.
    // The home row comes shuffled: the jewel catch's card by its game.
    ASSERT_TRUE(ui::EventSystem::Click(GameCard("game_catch")));
    Step();
    RunFor(0.2);
    ASSERT_TRUE(Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay"));
    RunFor(0.2);
    ASSERT_TRUE(Shown("CanvasDetailTurnament"));
    ASSERT_TRUE(Click("CanvasDetailTurnament/Panel/BtnClose"));
    ASSERT_TRUE(Shown(std::string(kPage) + "/PopupProperty"));
    ASSERT_TRUE(Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket"));

    // The real game scene, after the matchmaking wait.
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_CatchGame" && Catch() != nullptr; }, 600));
    EXPECT_FALSE(TemporaryData::eventPropertyOnScore.tokenPlayEvent.empty());
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::matchmaking);
    ASSERT_TRUE(RunUntil([] { return Catch()->gameState == GAME_STATE::ON_GAME; }, 60 * 20));
    ASSERT_TRUE(PlayToTheEnd());
    const int score = GameScoreManagerPVP::Instance->CurrentScore.Get();
    EXPECT_GT(score, 0) << "the finger caught jewels";

    // The duel screen: registered (the ticket spent after the server's answer), then the server's outcome.
    ASSERT_TRUE(RunUntil([] { return Duel() && Duel()->isShowUIResult(); }, 60 * 10));
    MatchResultDuelManager* duel = Duel();
    ASSERT_TRUE(RunUntil([duel] { return Shown(duel->panelStateResult); }, 60 * 15));
    EXPECT_EQ(Wallet(CURRENCY::TG), golden - 1);
    EXPECT_EQ(ServerBalance("TG"), golden - 1);
    int self = -1, opponent = -1;
    duel->theResult.GetResultIndex(self, opponent);
    ASSERT_GE(self, 0);
    ASSERT_GE(opponent, 0);
    const ResultPlayerData& own = duel->theResult.result[static_cast<size_t>(self)];
    EXPECT_EQ(own.score, score);
    EXPECT_EQ(Shown(duel->panelWinTitle), own.status == "win");
    EXPECT_EQ(Shown(duel->panelLoseTitle), own.status == "lose");
    EXPECT_EQ(Shown(duel->panelDrawTitle), own.status == "draw");
    EXPECT_FALSE(duel->profileOpponent->txtName->text.empty());
    EXPECT_EQ(duel->profileOpponent->txtScore->text,
              std::to_string(duel->theResult.result[static_cast<size_t>(opponent)].score));

    // Out through the screen's exit, to the menu's home tab.
    ASSERT_TRUE(RunUntil([duel] { return Shown(duel->btnClose); }, 60 * 5));
    ASSERT_TRUE(Click("CanvasResult/BtnClose"));
    EXPECT_EQ(PopUpText(), "Kembali ke menu sekarang ?");
    ASSERT_TRUE(Click(ui::EventSystem::PathOf(GlobalScriptScene::Instance->btnYesPopUpPortrait->gameObject())));
    ASSERT_TRUE(RunUntil([] { return Scene() == "scene_Menu" && !GlobalScriptScene::Instance->IsActiveLoadingObject(); }, 60 * 15));
    EXPECT_EQ(MenuUIConnector::Instance->lastTabOpen, TAB_MENU::HOME);
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    EXPECT_TRUE(RunUntil([] { return GameCard("game_catch") != nullptr; }, 200));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(TextOf("CanvasUpDown/Header/ImgPanelUpCurrency/TxtGolden"), std::to_string(golden - 1));
}

} // namespace
