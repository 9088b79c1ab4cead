#include <gtest/gtest.h>

#include "client/models/AddressLocationMenu.hpp"

#include "client/menu/FooterMovement.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/MenuUpDownManager.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/SceneCatalog.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/render/Animation.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"

namespace {

using menu_test::MenuSceneFixture;

constexpr const char* kPrizeTab = "CanvasUpDown/Footer/TglHadiah";
constexpr const char* kHomeTab = "CanvasUpDown/Footer/TglHome";

class MenuShellTest : public MenuSceneFixture {
protected:
    // Instance is dereferenced unchecked, so call this after the menu has been opened.
    static MenuUIConnector& Connector() { return *MenuUIConnector::Instance; }
};

TEST_F(MenuShellTest, TheMenuStartsInPortraitWithItsMusicAndLiftsTheCurtainAfterOneSecond) {
    // Orientation, sleep timeout and the portrait flag start at values the menu must replace; had
    // they begun as expected below, the checks would pass even if the menu never set them.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    TemporaryData::eventPropertyOnScore.isPortrait = false;
    ASSERT_TRUE(OpenMenu());
    EXPECT_TRUE(global()->IsActiveLoadingObject()) << "the curtain stays down while the menu starts";
    RunFor(0.5);
    EXPECT_TRUE(global()->IsActiveLoadingObject());
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(TemporaryData::eventPropertyOnScore.isPortrait);
    EXPECT_EQ(global()->audioBGMName(), "bgm_menu");
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_FALSE(global()->loadingAnime->IsPlaying("LoadingOpen"));
    // 0.5 s and 0.7 s make 1.2 s, just past the 1 s mark, so the opening animation is caught while
    // it plays. The 0.6 s after that lets it end, and then the loading object is inactive.
    RunFor(0.7);
    EXPECT_TRUE(global()->loadingAnime->IsPlaying("LoadingOpen")) << "lifted 1 s after the start-up chain began";
    RunFor(0.6);
    EXPECT_FALSE(global()->IsActiveLoadingObject());
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::HOME);
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonProfile"));
    EXPECT_FALSE(Shown("CanvasUpDown/Header/ButtonBack"));
}

TEST_F(MenuShellTest, APrizeTabIsCreatedOnceAndItsRedDotClearsEachTime) {
    RegisterStandInTab("prfMenHdh_contentInventory", static_cast<int>(TAB_MENU::HADIAHKU));
    TemporaryData::redNotifPrize = true;
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(Shown("CanvasUpDown/Footer/TglHadiah/RedNotif"));
    // Counted once the menu is up, so that whatever it created while starting is left out; the
    // tab's canvas then accounts for exactly one more.
    const size_t made = content::TemplateCatalog::Main().InstancesMade();

    ASSERT_TRUE(Click(kPrizeTab));
    RunFor(0.1);
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade(), made + 1);
    EXPECT_TRUE(Shown("CanvasMenuRoot/CanvasRootParent/prfMenHdh_contentInventory"));
    EXPECT_FALSE(Shown("CanvasMainMenuEvent"));
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::HADIAHKU);
    EXPECT_FALSE(Shown("CanvasUpDown/Footer/TglHadiah/RedNotif"));
    EXPECT_FALSE(TemporaryData::redNotifPrize);

    ASSERT_TRUE(Click(kHomeTab));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    EXPECT_FALSE(Shown("CanvasMenuRoot/CanvasRootParent/prfMenHdh_contentInventory"));
    // Flag and dot are both raised again by hand. The second visit reuses the canvas, so the
    // checks below show that clearing belongs to opening the tab and not to creating its canvas.
    TemporaryData::redNotifPrize = true;
    Connector().redNotifPrize->SetActive(true);
    ASSERT_TRUE(Click(kPrizeTab));
    RunFor(0.1);
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade(), made + 1) << "the kept canvas is shown again";
    EXPECT_TRUE(Shown("CanvasMenuRoot/CanvasRootParent/prfMenHdh_contentInventory"));
    EXPECT_FALSE(Shown("CanvasUpDown/Footer/TglHadiah/RedNotif"));
    EXPECT_FALSE(TemporaryData::redNotifPrize);
}

TEST_F(MenuShellTest, TheOpenTabOnlyClicksAndNoTabOpensWhileOneIsBeingCreated) {
    RegisterStandInTab("prfMenHdh_contentInventory", static_cast<int>(TAB_MENU::HADIAHKU));
    RegisterStandInTab("prfMenShp_contentPanelToko", static_cast<int>(TAB_MENU::TOKO));
    ASSERT_TRUE(OpenMenuAndWait());
    auto* tabs = engine::GameObject::FindObjectOfType<MenuUpDownManager>();
    ASSERT_TRUE(tabs);
    const int clicks = Clicks();
    // HOME is already the open tab, so this call yields one click sound and leaves the home canvas
    // as it was.
    tabs->BtnAction_OpenHome(true);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));

    // With loads delayed by five frames, the prize canvas is still pending when the shop is asked
    // for on the next call. Without the delay the first creation could finish too early for the
    // overlap to be tested.
    content::TemplateCatalog::Main().SetLoadDelayFrames(5);
    const size_t made = content::TemplateCatalog::Main().InstancesMade();
    tabs->BtnAction_OpenPrize(true);
    tabs->BtnAction_OpenShop(true);
    RunFor(0.3);
    // One new instance, not two: the shop request was dropped, not queued, since the shop canvas
    // is still missing after 0.3 s. It takes the second press below to create it.
    EXPECT_EQ(content::TemplateCatalog::Main().InstancesMade(), made + 1);
    EXPECT_TRUE(Connector().CanvasPrize);
    EXPECT_FALSE(Connector().CanvasShop);
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::HADIAHKU);
    tabs->BtnAction_OpenShop(true);
    RunFor(0.3);
    EXPECT_TRUE(Connector().CanvasShop);
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::TOKO);
}

TEST_F(MenuShellTest, ATabWithoutItsTemplateShowsNothingAndLeavesTheOthersWorking) {
    RegisterStandInTab("prfMenRst_contentResult", static_cast<int>(TAB_MENU::RESULT));
    ASSERT_TRUE(OpenMenuAndWait());
    // Reset after the menu has opened, so that only the friends tab's creation meets the missing
    // location.
    AddressLocationMenu::locUpDownFriends.reset();  // a content without the FRIENDS tab's template
    auto* tabs = engine::GameObject::FindObjectOfType<MenuUpDownManager>();
    tabs->BtnAction_OpenFriends(true);
    RunFor(0.2);
    // True means that no creation is running. The failure has to restore it, or later tab requests
    // would be turned away like the shop's in the test above.
    EXPECT_TRUE(tabs->_isDoneInstantiate);
    EXPECT_FALSE(Connector().CanvasFriends);
    EXPECT_TRUE(Shown("CanvasMainMenuEvent")) << "the open tab shows again";
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::HOME);
    tabs->BtnAction_OpenProfile();
    RunFor(0.2);
    EXPECT_TRUE(tabs->_isDoneInstantiate) << "the failed creation cleared the busy mark";
    tabs->BtnAction_OpenResult(true);
    RunFor(0.2);
    EXPECT_TRUE(Connector().CanvasResult);
    EXPECT_EQ(Connector().lastTabOpen, TAB_MENU::RESULT);
}

TEST_F(MenuShellTest, TheBackButtonTakesTheProfileButtonsPlaceAndHidesTheFooter) {
    ASSERT_TRUE(OpenMenuAndWait());
    int backs = 0;
    // The two actions add different amounts so that the total tells them apart: 10 means the
    // second alone ran, 11 would mean both and 1 the first alone.
    Connector().SetButtonBack([&backs] { ++backs; });
    Connector().SetButtonBack([&backs] { backs += 10; });
    EXPECT_FALSE(Shown("CanvasUpDown/Header/ButtonProfile"));
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonBack"));
    EXPECT_FALSE(Shown("CanvasUpDown/Footer"));
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_EQ(backs, 10) << "only the last action is bound";
    // Returning to a footer tab undoes all three changes: the profile button and the footer come
    // back, and the back button goes.
    Connector().SetLastTabFooter(TAB_MENU::HOME);
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonProfile"));
    EXPECT_FALSE(Shown("CanvasUpDown/Header/ButtonBack"));
    EXPECT_TRUE(Shown("CanvasUpDown/Footer"));
}

TEST_F(MenuShellTest, RedDotsShowWhatThePlayerRecordsAsk) {
    DataCenter::playerInfo.isEmptyAvatarURL = true;
    // FriendLists may hold no value, so an empty one is put in before the next line dereferences
    // it. The records are filled before the menu opens because the dots are checked straight after
    // it.
    DataCenter::playerInfo.playerFriend.FriendLists.emplace();
    (*DataCenter::playerInfo.playerFriend.FriendLists)["request"] = {FriendInfo{"Sari", "7C8D9E0F1A2B3C4D", "request"}};
    ASSERT_TRUE(OpenMenuAndWait());
    EXPECT_TRUE(Shown("CanvasUpDown/Header/ButtonProfile/RedNotif"));
    EXPECT_TRUE(Shown("CanvasUpDown/Footer/TglFriends/RedNotif"));
    EXPECT_FALSE(Shown("CanvasUpDown/Footer/TglHadiah/RedNotif"));
}

TEST_F(MenuShellTest, TheFooterSlidesAtItsSpeedAndStopsOnTarget) {
    ASSERT_TRUE(OpenMenuAndWait());
    FooterMovement* footer = FooterMovement::instance.Get();
    ASSERT_TRUE(footer);
    EXPECT_FALSE(footer->enabled());
    // The component is enabled only while the footer moves. After 0.1 s it is near -100, still
    // short of its target of -130; 0.2 s later it must sit exactly on -130, so a step that would
    // overshoot has to be cut to the target.
    footer->MoveFooterDown();
    Step(0.1);
    EXPECT_NEAR(footer->_thisTransform->anchoredPosition.y, -100, 1.0f);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(footer->_thisTransform->anchoredPosition.y, -130);
    EXPECT_FALSE(footer->enabled());
    footer->MoveFooterUp();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(footer->_thisTransform->anchoredPosition.y, 90);
}

TEST_F(MenuShellTest, TheSlotMachineExitReleasesTheMenuFirstAndRunsOnce) {
    // The destination needs a registered scene for the load to end in; one empty object is enough.
    content::SceneCatalog::Main().RegisterScene(CONSTANT_VARIABLE::SLOT_SCENE, [] { engine::GameObject::Create("SlotStandIn"); });
    ASSERT_TRUE(OpenMenuAndWait());
    int released = 0;
    MenuSceneV2Manager::DReleaseReferenceMenu.Add([&released] { ++released; });
    auto* controller = engine::GameObject::FindObjectOfType<MenuSceneV2Manager>();
    controller->BtnAction_SlotGame();
    controller->BtnAction_SlotGame();
    // Checked before any time runs, so the release broadcast must happen inside the first call.
    // The second call comes while the exit is under way and must not broadcast again.
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(global()->IsActiveLoadingObject());
    RunFor(1.0);
    EXPECT_EQ(TemporaryData::destinationScene, CONSTANT_VARIABLE::SLOT_SCENE);
}

TEST_F(MenuShellTest, TheBackKeyAsksToLeaveTheApp) {
    // Set before the menu opens, so the setting is in place whenever the menu reads it.
    DataCenter::sdkConfig.useOnAppQuit = true;
    ASSERT_TRUE(OpenMenuAndWait());
    BackKey();
    ASSERT_TRUE(global()->txtMessagePortraitYesNo);
    EXPECT_TRUE(global()->popUpPortraitYesNo->activeInHierarchy());
    EXPECT_EQ(global()->txtMessagePortraitYesNo->text, "Are you sure you want to exit the application?");
}

} // namespace
