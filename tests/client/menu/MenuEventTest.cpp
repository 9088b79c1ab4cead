/*
 * Drives the event screens of the menu through an in-memory backend: the cards of the home row, an
 * event's page, the pop-up of one tier, and the ticket and token step that leads into a game.
 * Tests change the static DataCenter tables first, because the screens build themselves from them,
 * then walk from row to page to pop-up. What the player picks on the way gathers in
 * TemporaryData::eventPropertyOnScore, which many checks read. Time moves through calls such as
 * Step, RunFor and RunUntil, so a check on loaded content has to follow one of them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/menu/InsufficientTicketDisplayer.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/EventPropertyDuelDisplayer.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/event/GeneralGameListDisplayer.hpp"
#include "client/menu/event/MenuDetailGeneralEventManager.hpp"
#include "client/menu/event/UnitEventProperty.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/backend/local/LocalBackend.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"

#include <nlohmann/json.hpp>

namespace {

using menu_test::MenuSceneFixture;

constexpr const char* kRow = "CanvasMainMenuEvent/MainScroll/Content/GeneralEventRow/Content";
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent";
constexpr const char* kPanel = "CanvasMenuRoot/CanvasRootParent/CanvasAllGeneralEvent";
// The pop-up sits below the page in the hierarchy, so it can be active in the hierarchy just while
// the page is.
constexpr const char* kPopup = "CanvasMenuRoot/CanvasRootParent/CanvasDetailGeneralEvent/PopupProperty";

class MenuEventTest : public MenuSceneFixture {
protected:
    // The base constructor has already filled the demo title and registered the scenes when this
    // body runs. With ":memory:" as data directory no player data outlives a test. The scene
    // registered here bears the name that FillDemoTitle gives as sceneName of "game_catch", so
    // entering that game lands in a scene holding a single object.
    MenuEventTest() {
        std::string error;
        backend_ = backend::LocalBackend::Open({.contentDir = "", .dataDir = ":memory:"}, &error);
        if (backend_) backend_->Install();
        content::SceneCatalog::Main().RegisterScene("scene_CatchGame", [] { engine::GameObject::Create("GameStandIn"); });
    }

    // Looks at the direct children of `parent` and skips those without the card component. Hidden
    // cards are included, which the artwork test relies on when it expects three. A path that is
    // not found gives an empty list, so a size check fails instead of a null being followed.
    static std::vector<GeneralGameListDisplayer*> Cards(const char* parent) {
        std::vector<GeneralGameListDisplayer*> cards;
        if (engine::GameObject* row = Find(parent))
            for (engine::Transform* child : row->transform()->children())
                if (auto* card = child->gameObject()->GetComponent<GeneralGameListDisplayer>()) cards.push_back(card);
        return cards;
    }
    // Opens ev1's page from the home row.
    bool OpenPage() {
        if (!OpenMenuAndWait()) return false;
        // The card is picked by its event id and not by its position, since the order of the row
        // is not fixed.
        for (GeneralGameListDisplayer* card : Cards(kRow))
            if (card->_eventUnit.eventID == "ev1") card->BtnAction_DetailEvent();
        // Gives the page time to open before it is looked up. Had no card matched "ev1", nothing
        // would have been pressed and the result would be false.
        RunFor(0.1);
        return Shown(kPage);
    }
    // Null when the page or its component cannot be found, so callers that may run without an open
    // page have to check it.
    static MenuDetailGeneralEventManager* Page() {
        engine::GameObject* page = Find(kPage);
        return page ? page->GetComponent<MenuDetailGeneralEventManager>() : nullptr;
    }
    static EventPropertyDuelDisplayer* Popup() {
        engine::GameObject* popup = Find(kPopup);
        return popup ? popup->GetComponent<EventPropertyDuelDisplayer>() : nullptr;
    }
    // The token reply is JSON inside JSON: the envelope with code, message and token is dumped to
    // a string and carried as functionResult. A code such as 400 is thus a refusal inside a call
    // that itself succeeded, unlike ScriptFailure, which makes the call fail.
    void ScriptToken(int code, const std::string& message, const std::string& token) {
        const Json envelope = {{"code", code}, {"message", message}, {"detail", {{"token", token}}}};
        backend_->ScriptReply("ExecuteFunction", Json{{"functionResult", envelope.dump()}, {"functionName", "GenerateGameplayToken"}});
    }
    // Returns the text just while the pop-up is visible in the hierarchy, and an empty string
    // otherwise, so text left over from an earlier, closed message does not count.
    static std::string Message() {
        GlobalScriptScene* g = GlobalScriptScene::Instance.Get();
        return g && g->popUpPortraitClose && g->popUpPortraitClose->activeInHierarchy() ? g->txtMessagePortraitClose->text : "";
    }

    // Owned by the test object and destroyed before the base fixture, as members of a derived
    // class go before its base.
    std::unique_ptr<backend::LocalBackend> backend_;
};

// "ev_noart" shares its tier list and its game with the other two events, so the artwork is what
// tells them apart. It has to be in both tables before the menu opens: the schedule names the
// event and eventDataList describes it.
TEST_F(MenuEventTest, TheHomeRowShowsEachGeneralEventOnceItsArtworkHasLoaded) {
    DataCenter::eventScheduleZeltoV2.generalEventList = {"ev1", "ev2", "ev_noart"};
    DataCenter::eventDataList["ev_noart"] = EventStructureUnit{"ev_noart", "prop_A", "game_catch", "", false};
    ASSERT_TRUE(OpenMenuAndWait());
    const auto cards = Cards(kRow);
    ASSERT_EQ(cards.size(), 3u);
    // Counts the cards that reached the checks below. Together with the size of 3 it proves that
    // one card was hidden and two were shown, whatever their order.
    int shown = 0;
    for (GeneralGameListDisplayer* card : cards) {
        if (card->_eventUnit.eventID == "ev_noart") {
            EXPECT_FALSE(card->gameObject()->activeSelf()) << "a card without artwork stays hidden";
            continue;
        }
        ++shown;
        EXPECT_TRUE(card->gameObject()->activeSelf());
        EXPECT_EQ(card->txtGameName->text, "Jewel Catch");
        EXPECT_EQ(card->iconListGame->sprite, "iconGame_JewelCatch");
    }
    EXPECT_EQ(shown, 2);
}

// Follows the load count of the artwork: 1 for each of the two events once the menu is open, 0
// after the broadcast.
TEST_F(MenuEventTest, CardsGiveTheirArtworkBackOnTheReleaseBroadcast) {
    ASSERT_TRUE(OpenMenuAndWait());
    auto& catalog = content::ContentCatalog::Main();
    EXPECT_EQ(catalog.LiveLoadCount("ev1"), 1u);
    EXPECT_EQ(catalog.LiveLoadCount("ev2"), 1u);
    // Asserted first because the last check would otherwise pass without proof: a broadcast nobody
    // had joined has no handlers afterwards either.
    ASSERT_TRUE(MenuSceneV2Manager::DReleaseReferenceMenu.HasHandlers());
    MenuSceneV2Manager::DReleaseReferenceMenu.Invoke();
    EXPECT_EQ(catalog.LiveLoadCount("ev1"), 0u);
    EXPECT_EQ(catalog.LiveLoadCount("ev2"), 0u);
    EXPECT_FALSE(MenuSceneV2Manager::DReleaseReferenceMenu.HasHandlers()) << "each card left the broadcast";
}

// The handler runs here without a menu, on an arrow that starts inactive.
TEST_F(MenuEventTest, TheArrowHintFollowsTheRowOnlyWithMoreThanTwoCards) {
    GameGoldenHandler hint;
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", nullptr, false);
    hint.objArrow = arrow;
    hint.SetContent(2);
    // Position 0.2 is reported while the content count is 2, so the arrow has to stay off as it
    // was created.
    hint.OnChangeScroll({0.2f, 0});
    EXPECT_FALSE(arrow->activeSelf()) << "two cards: the arrow keeps its state";
    // With 3 cards the arrow comes on at once, before any scroll. It then goes off at 0.9 and
    // returns at 0.5, so the switch lies somewhere between those two positions.
    hint.SetContent(3);
    EXPECT_TRUE(arrow->activeSelf());
    hint.OnChangeScroll({0.9f, 0});
    EXPECT_FALSE(arrow->activeSelf());
    hint.OnChangeScroll({0.5f, 0});
    EXPECT_TRUE(arrow->activeSelf());
}

// Checks the texts against the tiers of "prop_A". For "Duel 1" the prize 1500000 becomes
// "1.500.000", with dots between the thousands, and its second prize of 3 becomes the "+3" part.
// "Rumble" has 0 there, so that part is left out altogether instead of reading "+0".
TEST_F(MenuEventTest, TierRowsShowThePrizeInTheExactRichTextAndHideWhatTheListLacks) {
    ASSERT_TRUE(OpenPage());
    MenuDetailGeneralEventManager* page = Page();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->propertyUnit.size(), 3u);
    UnitEventProperty& duel = *page->propertyUnit[0];
    EXPECT_EQ(duel.txtNameProperty->text, "Duel 1");
    EXPECT_EQ(duel.txtPrize->text, "1.500.000 <size=75><sprite=3></size><size=60>+3<sprite=4></size>");
    EXPECT_EQ(page->propertyUnit[1]->txtPrize->text, "5.000 <size=75><sprite=3></size>");
    // The third tier is the one whose flag is false in the demo data. Its row stays visible but is
    // marked as coming soon and cannot be played.
    UnitEventProperty& soon = *page->propertyUnit[2];
    EXPECT_TRUE(soon.objComingSoon->activeSelf());
    EXPECT_FALSE(soon.btnPlay->interactable);
    EXPECT_FALSE(duel.objComingSoon->activeSelf());
    // Opening the page is enough to make the event current; no tier has been chosen yet.
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "ev1");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.gameName, "Jewel Catch");
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::matchmaking);
    EXPECT_EQ(page->txtGameName->text, "Jewel Catch");
    EXPECT_EQ(page->bannerGame->sprite, "bannerGame_JewelCatch");

    // A shorter tier list fills what it has; the event is still made current.
    DataCenter::eventPropertyData["prop_B"].propertyData = {DataCenter::eventPropertyData["prop_A"].propertyData[1]};
    // The list of "prop_B" holds one tier for three rows, so row 0 takes "Rumble" and rows 1 and 2
    // are hidden. "ev9" is in no DataCenter table: the page works from the structure it is handed.
    page->SetPropertyUnit(EventStructureUnit{"ev9", "prop_B", "game_catch", "", false});
    EXPECT_TRUE(page->propertyUnit[0]->gameObject()->activeSelf());
    EXPECT_EQ(page->propertyUnit[0]->txtNameProperty->text, "Rumble");
    EXPECT_FALSE(page->propertyUnit[1]->gameObject()->activeSelf());
    EXPECT_FALSE(page->propertyUnit[2]->gameObject()->activeSelf());
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "ev9");
}

// Opens the same kind of page from two places, the home row and the panel with all events, and
// checks that the back button leads to the one it came from.
TEST_F(MenuEventTest, APageReturnsToWhereItWasOpenedFrom) {
    ASSERT_TRUE(OpenPage());
    EXPECT_FALSE(Shown("CanvasMainMenuEvent"));
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonBack"));
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_FALSE(Shown(kPage));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonProfile"));

    ASSERT_TRUE(Click("CanvasMainMenuEvent/MainScroll/Content/BtnAllGame"));
    RunFor(0.1);
    ASSERT_TRUE(Shown(kPanel));
    const auto cards = Cards((std::string(kPanel) + "/GeneralList/Content").c_str());
    ASSERT_EQ(cards.size(), 2u);
    // Either card will do here, as both lead to the same page.
    cards[0]->BtnAction_DetailEvent();
    RunFor(0.1);
    EXPECT_TRUE(Shown(kPage));
    EXPECT_FALSE(Shown(kPanel));
    // Back goes one level at a time: from the page to the panel with the home screen still hidden,
    // and with the next press from the panel to the home screen.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown("CanvasMainMenuEvent"));
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
}

// Marks "ev2" as exclusive before the menu is built. The home row still counts 2 cards, while the
// panel splits them 1 and 1, so the flag matters to the panel alone.
TEST_F(MenuEventTest, AnExclusiveEventIsListedOnlyInTheExclusiveSectionOfThePanel) {
    DataCenter::eventDataList["ev2"].isEkslusifContent = true;
    ASSERT_TRUE(OpenMenuAndWait());
    EXPECT_EQ(Cards(kRow).size(), 2u) << "the home row lists it like any other";
    ASSERT_TRUE(Click("CanvasMainMenuEvent/MainScroll/Content/BtnAllGame"));
    RunFor(0.1);
    const auto general = Cards((std::string(kPanel) + "/GeneralList/Content").c_str());
    const auto exclusive = Cards((std::string(kPanel) + "/EkslusifList/Content").c_str());
    ASSERT_EQ(general.size(), 1u);
    ASSERT_EQ(exclusive.size(), 1u);
    EXPECT_EQ(general[0]->_eventUnit.eventID, "ev1");
    EXPECT_EQ(exclusive[0]->_eventUnit.eventID, "ev2");
}

TEST_F(MenuEventTest, APracticeRoundOfALandscapeGameLeavesWithoutTicketOrToken) {
    // Set before the page opens, so that the page and the practice button both see a landscape
    // game.
    DataCenter::gameDatabase["game_catch"]["isPortraitScreen"] = false;
    ASSERT_TRUE(OpenPage());
    int released = 0;
    // Joins the release broadcast as one more listener, to count how often leaving for the game
    // invokes it.
    MenuSceneV2Manager::DReleaseReferenceMenu.Add([&released] { ++released; });
    // Plants a token from an earlier round; without it the check for an empty token could pass
    // though nothing had been cleared.
    TemporaryData::eventPropertyOnScore.tokenPlayEvent = "old";
    // Forgets the requests made while opening the page, so the final check covers just the way
    // from the button into the game.
    backend_->ClearRequests();
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnPractice"));
    // A landscape game leaves with a delay of 1 and the screen already turned. The portrait game
    // in the token test below leaves with 0.
    EXPECT_EQ(TemporaryData::delayLoadingScene, 1.0f);
    EXPECT_TRUE(TemporaryData::eventPropertyOnScore.tokenPlayEvent.empty());
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::practice);
    EXPECT_FALSE(TemporaryData::eventPropertyOnScore.isPortrait);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_CatchGame"; }, 60 * 10));
    EXPECT_TRUE(backend_->RequestNames().empty());
}

// The tier "p1" costs {2, 1}, which the buttons show as "Main 2" for the golden ticket and "Main
// 1" for the platinum one. The platinum price text is filled even though its button is hidden.
TEST_F(MenuEventTest, TheTierPopUpShowsThePricesAndHidesPlatinumWhenItIsOff) {
    ASSERT_TRUE(OpenPage());
    DataCenter::shopData.activatePlatinumTicket = false;
    Page()->propertyUnit[0]->BtnAction_DetailProperty();
    EventPropertyDuelDisplayer* popup = Popup();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->txtPropertyName->text, "Duel 1");
    EXPECT_EQ(popup->txtPrizeValue->text, "1.500.000 <size=75><sprite=3></size><size=60>+3<sprite=4></size>");
    EXPECT_EQ(popup->txtTGCost->text, "Main 2 <size=60><sprite=1></size>");
    EXPECT_EQ(popup->txtTPCost->text, "Main 1 <size=60><sprite=2></size>");
    EXPECT_FALSE(popup->btnPlatinumTicket->activeSelf());
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventProperty.propertyId, "p1");
    // The switch is read again by SetProperty, so the same open pop-up shows the button once it is
    // given another tier.
    DataCenter::shopData.activatePlatinumTicket = true;
    popup->SetProperty(DataCenter::eventPropertyData["prop_A"].propertyData[1]);
    EXPECT_TRUE(popup->btnPlatinumTicket->activeSelf());
}

// Follows the rules object of a pop-up through two openings. It is loaded after the pop-up shows,
// hence the short wait, and hangs below ruleContentParent as its first child.
TEST_F(MenuEventTest, TheRulesOfATierComeWithThePopUpAndGoWithIt) {
    ASSERT_TRUE(OpenPage());
    Page()->propertyUnit[0]->BtnAction_DetailProperty();
    RunFor(0.1);
    EventPropertyDuelDisplayer* popup = Popup();
    ASSERT_TRUE(popup->_ruleContent);
    EXPECT_EQ(popup->ruleContentParent->GetChild(0)->gameObject(), popup->_ruleContent.Get());
    EXPECT_TRUE(Find("CanvasDetailTurnament")) << "the detail opens by itself on a new device";
    // The detail writes the prize without dots, 1500000, where the pop-up writes 1.500.000.
    EXPECT_EQ(TextOf("CanvasDetailTurnament/Panel/TxtPrizeValue"), "1500000 <size=75><sprite=3></size>");
    EXPECT_EQ(TextOf("CanvasDetailTurnament/Panel/SubTitleInfo"), "Peraturan Duel 1");
    ASSERT_TRUE(Click("CanvasDetailTurnament/Panel/BtnClose"));
    Step();
    // Taken after the detail has been closed, so the difference of 1 below belongs to closing the
    // pop-up and its rules.
    const size_t releases = content::TemplateCatalog::Main().Releases();
    popup->BtnAction_Close();
    // The reference is checked after a frame has run, when the rules object is gone and
    // `_ruleContent` tests as null.
    Step();
    EXPECT_FALSE(popup->_ruleContent);
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), releases + 1);
    // Another tier with the same "rule_1" reopens the pop-up. The rules are made anew, but their
    // detail stays shut because it has already been shown on this device.
    popup->SetProperty(DataCenter::eventPropertyData["prop_A"].propertyData[1]);
    RunFor(0.1);
    EXPECT_TRUE(popup->_ruleContent) << "the next opening creates its own rules";
    EXPECT_FALSE(Find("CanvasDetailTurnament")) << "once per device";
}

TEST_F(MenuEventTest, TooFewTicketsOpenOneInsufficientPopUpForThatTicket) {
    ASSERT_TRUE(OpenPage());
    // One golden ticket against a price of 2, so the player is short by one.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 1, CHANGE_TYPE::SET, false);
    Page()->propertyUnit[0]->BtnAction_DetailProperty();
    RunFor(0.1);
    backend_->ClearRequests();
    // Counted once the tier pop-up and its rules exist, so the growth measured below comes from
    // the insufficient-ticket pop-up. Two presses may add just 1: the second finds the first one's
    // pop-up still there.
    const size_t made = content::TemplateCatalog::Main().InstancesMade();
    Popup()->BtnAction_PlayTicket("TG");
    Popup()->BtnAction_PlayTicket("TG");
    RunFor(0.1);
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade(), made + 1);
    // The chosen currency and its cost are recorded even though the play is turned down, and the
    // balance stays at 1.
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.ticketCostUsed.currencyType, CURRENCY::TG);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.ticketCostUsed.currencyCost, 2);
    EXPECT_TRUE(Shown("CanvasInsuffTicketVerti/PanelPopup/Panel/ContentParent/TG"));
    EXPECT_FALSE(Shown("CanvasInsuffTicketVerti/PanelPopup/Panel/ContentParent/TP"));
    EXPECT_TRUE(backend_->RequestNames().empty()) << "no backend call";
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 1);
}

// Presses the same ticket button three times in one opening of the pop-up: the first token is
// refused, the second call fails, the third succeeds. The pop-up has to remain usable after both
// setbacks.
TEST_F(MenuEventTest, ARefusedTokenKeepsThePlayerOnThePopUpAndALaterOneEntersOnce) {
    ASSERT_TRUE(OpenPage());
    // Exactly the price of the tier, so any early deduction would show up in the balance checked
    // at the end.
    DataCenter::playerInfo.playerCurrency.UpdateCurrencyValue(CURRENCY::TG, 2, CHANGE_TYPE::SET, false);
    Page()->propertyUnit[0]->BtnAction_DetailProperty();
    RunFor(0.1);
    ScriptToken(400, "Tiket tidak valid", "");
    Popup()->BtnAction_PlayTicket("TG");
    RunFor(0.2);
    EXPECT_EQ(Message(), "Error = Tiket tidak valid");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, CONSTANT_VARIABLE::MENU_SCENE);
    // Reads the last request back from its JSON text. The event and tier ids come from the current
    // selection, and the mode goes out as a word.
    const Json sent = Json::parse(backend_->Requests().back().json)["functionParameter"];
    EXPECT_EQ(sent, (Json{{"titleId", "ev1"}, {"propertyId", "p1"}, {"currencyId", "TG"}, {"mode", "matchmaking"}}));
    // Closes the message, so that the next text read can come just from the failure scripted
    // below.
    global()->btnTutupPopUpPortrait->Press();

    backend_->ScriptFailure("ExecuteFunction", backend::BackendError::Make(2, "ConnectionError", "down"));
    Popup()->BtnAction_PlayTicket("TG");
    RunFor(0.2);
    EXPECT_EQ(Message(), "Terjadi kesalahan pada server [ConnectionError] , silahkan coba lagi.");

    int entered = 0;
    // A copy of the exit action is taken before the static is replaced. The wrapper counts the
    // call and then runs that copy; calling the static from inside would make it call itself.
    const auto exit = EventPropertyDuelDisplayer::_exitSceneAction;
    EventPropertyDuelDisplayer::_exitSceneAction = [&entered, exit] { ++entered; exit(); };
    ScriptToken(200, "", "tok-123");
    Popup()->BtnAction_PlayTicket("TG");
    RunFor(0.2);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.tokenPlayEvent, "tok-123");
    EXPECT_TRUE(TemporaryData::eventPropertyOnScore.isPortrait);
    EXPECT_EQ(TemporaryData::delayLoadingScene, 0.0f);
    // After its one run the static is empty, so a later reply has nothing left to trigger.
    EXPECT_FALSE(EventPropertyDuelDisplayer::_exitSceneAction) << "the exit runs once";
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "scene_CatchGame"; }, 60 * 10));
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 2) << "paid by the result screen";
}

// Two presses on next lead from "1/3" to "3/3", where the button goes dead; one step back to "2/3"
// revives it. Page 2 has to be hidden again once page 3 shows, so one page at a time is seen.
TEST_F(MenuEventTest, TheGamesTutorialPagesThroughAndStopsAtTheEnds) {
    ASSERT_TRUE(OpenPage());
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnTutorial"));
    RunFor(0.1);
    const std::string tutorial = "CanvasMenuRoot/CanvasRootParent/TutorialGame/Panel";
    ASSERT_TRUE(Shown(tutorial));
    EXPECT_EQ(TextOf(tutorial + "/TxtPage"), "1/3");
    ASSERT_TRUE(Click(tutorial + "/BtnNext"));
    ASSERT_TRUE(Click(tutorial + "/BtnNext"));
    EXPECT_EQ(TextOf(tutorial + "/TxtPage"), "3/3");
    EXPECT_TRUE(Shown(tutorial + "/Pages/Page3"));
    EXPECT_FALSE(Shown(tutorial + "/Pages/Page2"));
    EXPECT_FALSE(Find(tutorial + "/BtnNext")->GetComponent<ui::Button>()->interactable);
    ASSERT_TRUE(Click(tutorial + "/BtnPrev"));
    EXPECT_EQ(TextOf(tutorial + "/TxtPage"), "2/3");
    EXPECT_TRUE(Find(tutorial + "/BtnNext")->GetComponent<ui::Button>()->interactable);
}

} // namespace
