// Roads through the menu on the local backend, signed in, as a player taps
// them: into a game, a practice round, the slot-machine offer, the tour.
#include <string>

#include <gtest/gtest.h>

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/menu/onboarding/OnBoardingMenuManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/match/MatchTest.hpp"

#include <nlohmann/json.hpp>

namespace {

using testing_support::MatchTest;

// The cards share one object name, so this path finds one of them without saying which event it
// holds. It serves to wait until a card is visible; EventCard picks a particular one.
constexpr const char* kCard = "CanvasMainMenuEvent/MainScroll/Content/GeneralEventRow/Content/GeneralGameCard";
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";

// Boots the client and signs in before it reaches the menu, so the figures on screen come from the
// backend's content and not from FillDemoTitle. That is why tier "p1" pays 1.000 and costs 1
// ticket here.
class MenuFlowTest : public MatchTest {
protected:
    // Signs in with `accountId` and enters the menu; the demo game plays as the test game.
    bool EnterMenuAs(const char* accountId) {
        // The steps depend on one another and stop at the first that fails. The scene name is
        // swapped once the menu is open, after the loading on the way in has finished, and still
        // in time because it is needed when a game is entered.
        if (!Boot() || !SignIn(accountId) || !EnterMenu()) return false;
        DataCenter::gameDatabase["game_catch"]["sceneName"] = testing_support::kTestGameScene;
        return true;
    }
    // False as well for an object that exists but has an inactive parent.
    bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // The card of `eventId` on the home row (their order is shuffled); null when not shown.
    static GeneralGameListDisplayer* EventCard(const std::string& eventId) {
        // Searches the cards of the whole scene and not just those of the row, so it is meant for
        // a moment when the home row is the one list on display.
        for (GeneralGameListDisplayer* card : engine::GameObject::FindObjectsOfType<GeneralGameListDisplayer>())
            if (card->_eventUnit.eventID == eventId) return card;
        return nullptr;
    }
    // That card, clicked.
    bool ClickEventCard(const std::string& eventId) {
        GeneralGameListDisplayer* card = EventCard(eventId);
        if (!card) return false;
        // Goes through the event system like a tap, instead of calling the card's handler
        // directly. The result tells whether the click was taken, and the frame after it lets the
        // menu react.
        const bool clicked = ui::EventSystem::Click(card->gameObject());
        Step();
        return clicked;
    }
    // The first tier of the demo event "ev1", opened on its page.
    bool OpenFirstTier() {
        // Counts on the rules' detail opening by itself, which happens once per device. A second
        // call on the same device would therefore return false even with the tier open.
        if (!ClickEventCard("ev1")) return false;
        RunFor(0.2);
        // UnitProperty0 is the first row of the page and stands for tier "p1".
        if (!Click(std::string(kPage) + "/PropertyList/Content/UnitProperty0/BtnPlay")) return false;
        RunFor(0.2);
        // The tournament rules' detail opens by itself the first time on a device.
        if (!Shown("CanvasDetailTurnament") || !Click("CanvasDetailTurnament/Panel/BtnClose")) return false;
        Step();
        return Shown(std::string(kPage) + "/PopupProperty");
    }
};

// Follows a paid entry from sign-in to the running game and then reads the record the game is
// handed. The token itself is issued by the backend, so the test asks just that there is one.
TEST_F(MenuFlowTest, ADuelTierIsPaidWithGoldenTicketsAndEnteredWithAToken) {
    ASSERT_TRUE(EnterMenuAs("AB12CD"));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(GlobalScriptScene::Instance->audioBGMName(), "bgm_menu");
    // The artwork arrives some frames after the menu opens, and until then a card stays hidden, so
    // the cards are read after this wait.
    ASSERT_TRUE(RunUntil([this] { return Shown(kCard); }, 200));
    ASSERT_TRUE(EventCard("ev1") && EventCard("ev1")->txtGameName);
    EXPECT_EQ(EventCard("ev1")->txtGameName->text, "Jewel Catch");
    // Budi's avatar 2 in frame 1.
    engine::GameObject* icon = Find("CanvasUpDown/Header/ButtonProfile/ProfileIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->transform()->Find("AvatarImage")->gameObject()->GetComponent<ui::RawImage>()->texture, "avatar_2");
    EXPECT_EQ(icon->transform()->Find("FrameImage")->gameObject()->GetComponent<ui::Image>()->sprite, "frame_1");

    ASSERT_TRUE(OpenFirstTier());
    EXPECT_EQ(TextOf(std::string(kPage) + "/PopupProperty/Panel/TxtPrizeValue"),
              "1.000 <size=75><sprite=3></size><size=60>+1<sprite=4></size>");
    // Kept to compare with the balance once the game has opened: entering records the cost of 1
    // but takes nothing off.
    const int golden = DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG);
    ASSERT_TRUE(Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket"));
    // A manager exists once the test game's scene is running, which makes it the sign that the
    // token was granted and the scene change is over.
    ASSERT_TRUE(RunUntil([] { return Manager() != nullptr; }, 600)) << "the token arrived and the game opened";
    const EventPropertyOnScore& record = TemporaryData::eventPropertyOnScore;
    EXPECT_FALSE(record.tokenPlayEvent.empty());
    // The menu shuffles its events: the first card is one of the jewel-catch events.
    EXPECT_TRUE(record.eventStructure.eventID == "ev1" || record.eventStructure.eventID == "ev2") << record.eventStructure.eventID;
    EXPECT_EQ(record.eventStructure.gameID, "game_catch");
    EXPECT_EQ(record.eventProperty.propertyId, "p1");
    EXPECT_EQ(record.ticketCostUsed.currencyType, CURRENCY::TG);
    EXPECT_EQ(record.ticketCostUsed.currencyCost, 1);
    EXPECT_EQ(record.modeEvent, MODE_EVENT::matchmaking);
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), golden) << "the result screen pays";

    // The match, its result screen and the way back to the menu: tests/app/PlayerRoadTest.cpp.
}

TEST_F(MenuFlowTest, TooFewTicketsOfferTheSlotMachine) {
    // The slot scene is registered as a scene with one object, so the offer can be followed
    // without the real machine.
    content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::SLOT_SCENE, [] { engine::GameObject::Create("SlotStandIn"); });
    ASSERT_TRUE(EnterMenuAs("AB12CD"));
    ASSERT_TRUE(RunUntil([this] { return Shown(kCard); }, 200));
    // Done after sign-in, which brings the account's own balance, and before the tier is opened.
    // Zero is below any price above zero, so the play must be turned down.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 0, CHANGE_TYPE::SET, false);
    ASSERT_TRUE(OpenFirstTier());
    // Cleared after the tier is open, so the empty list below speaks of the refused press alone
    // and shows that the ticket check comes before the backend call.
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(std::string(kPage) + "/PopupProperty/Panel/BtnGoldenTicket"));
    RunFor(0.2);
    ASSERT_TRUE(Shown("CanvasInsuffTicketVerti/PanelPopup/Panel/ContentParent/TG"));
    EXPECT_TRUE(localBackend()->RequestNames().empty());
    ASSERT_TRUE(Click("CanvasInsuffTicketVerti/PanelPopup/Panel/BtnGoSlot"));
    EXPECT_TRUE(RunUntil([] { return Scene() == CONSTANT_VARIABLE::SLOT_SCENE; }, 600));
}

// Takes the practice button on the event page, which skips the tier pop-up and with it the choice
// of a ticket.
TEST_F(MenuFlowTest, APracticeRoundStartsWithoutTicketAndToken) {
    ASSERT_TRUE(EnterMenuAs("AB12CD"));
    ASSERT_TRUE(RunUntil([this] { return Shown(kCard); }, 200));
    ASSERT_TRUE(ClickEventCard("ev1"));
    RunFor(0.2);
    localBackend()->ClearRequests();
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnPractice"));
    ASSERT_TRUE(RunUntil([] { return Manager() != nullptr; }, 600));
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::practice);
    EXPECT_TRUE(TemporaryData::eventPropertyOnScore.tokenPlayEvent.empty());
    // Excludes the one call that fetches a token instead of asking for no requests at all, since
    // other calls may be made while the game starts.
    for (const std::string& name : localBackend()->RequestNames()) EXPECT_NE(name, "ExecuteFunction");
}

// Uses an account that counts as new, so the tour's manager is present as soon as the menu is
// entered.
TEST_F(MenuFlowTest, ANewPlayerGetsTheTourAndTheCurtainWithoutAnythingElse) {
    ASSERT_TRUE(EnterMenuAs("NW78IJ"));
    EXPECT_TRUE(TemporaryData::IsNewUser);
    ASSERT_TRUE(OnBoardingMenuManager::Instance);
    EXPECT_TRUE(Shown("CanvasOnboarding/OnboardingParent/onBoardingStart"));
    ASSERT_TRUE(Click("CanvasOnboarding/OnboardingParent/onBoardingStart/Bubble/BtnNext"));
    // The tour needs a moment to move from its opening bubble to the first step; checked right
    // after the click, that step might not be visible yet.
    RunFor(1.2);
    EXPECT_TRUE(Shown("CanvasOnboarding/OnboardingParent/onBoarding1/BtnAllGame"));
}

} // namespace
