/*
 * Exercises two pop-ups on a canvas of its own, without opening the menu scene: the announcement
 * board, and the pop-up that grants a currency reward. The board is loaded from the template
 * catalog and then paged, toggled and closed; two smaller objects are built by hand where a
 * special shape is needed. Results are read from the widgets, the device settings, the opened
 * links, the player's balance and the analytics events.
 */
#include <string>

#include <gtest/gtest.h>

#include "client/menu/popup/AnnouncementBoardDisplayer.hpp"
#include "client/menu/popup/PopupRewardCurrency.hpp"
#include "client/menu/popup/PopupTemplates.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "platform/storage/SettingsStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIObject.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"

namespace {

using menu_test::MenuSceneFixture;

// Starts with the canvas made by the fixture below, so the board is found just when it was created
// under that canvas.
constexpr const char* kBoard = "CanvasTest/CanvasAnnouncement/Panel";

class MenuPopupTest : public MenuSceneFixture {
protected:
    MenuPopupTest() { canvas_ = ui::CreateCanvas("CanvasTest"); }

    // The template loads asynchronously, so the result is taken after a short run. By then the
    // board has also had frames to start and show its first page. Null when no board came out of
    // it.
    AnnouncementBoardDisplayer* OpenBoard() {
        auto handle = content::TemplateCatalog::Main().InstantiateAsync(kAnnouncementKey, canvas_->transform());
        RunFor(0.1);
        engine::GameObject* board = handle->Result().Get();
        return board ? board->GetComponent<AnnouncementBoardDisplayer>() : nullptr;
    }

    // Refers to an object of the scene, which the test neither owns nor deletes.
    ui::Canvas* canvas_ = nullptr;
};

// Walks from "1 / 3" to "3 / 3" and one page back. Next and close take turns: on the last page
// close replaces next, and one page earlier they swap again.
TEST_F(MenuPopupTest, TheBoardPagesToItsLastPageWhereTheCloseButtonShows) {
    AnnouncementBoardDisplayer* board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(TextOf(std::string(kBoard) + "/TxtPageCount"), "1 / 3");
    EXPECT_FALSE(Shown(std::string(kBoard) + "/BtnTutup"));
    ASSERT_TRUE(Click(std::string(kBoard) + "/BtnNext"));
    ASSERT_TRUE(Click(std::string(kBoard) + "/BtnNext"));
    EXPECT_EQ(TextOf(std::string(kBoard) + "/TxtPageCount"), "3 / 3");
    EXPECT_TRUE(Shown(std::string(kBoard) + "/Pages/Page3"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/Pages/Page2"));
    EXPECT_TRUE(Shown(std::string(kBoard) + "/BtnTutup"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/BtnNext"));
    ASSERT_TRUE(Click(std::string(kBoard) + "/BtnPrev"));
    EXPECT_FALSE(Shown(std::string(kBoard) + "/BtnTutup")) << "hidden again on the way back";
    EXPECT_TRUE(Shown(std::string(kBoard) + "/BtnNext"));
    // Measured as a difference, because the running total may include releases from before.
    const size_t releases = content::TemplateCatalog::Main().Releases();
    board->btnAction_tutup();
    EXPECT_EQ(content::TemplateCatalog::Main().Releases(), releases + 1);
}

TEST_F(MenuPopupTest, ABoardWithOnePageShowsItsCloseButtonAtOnce) {
    AnnouncementBoardDisplayer* board = OpenBoard();
    ASSERT_TRUE(board);
    // Down to one page before it starts.
    engine::GameObject* single = ui::CreateUIObject("Single", canvas_->transform());
    engine::GameObject* pages = ui::CreateUIObject("Pages", single->transform());
    ui::CreateUIObject("OnlyPage", pages->transform());
    // The fields are filled in the same frame the component is added, before the Step below lets
    // it start and count its pages. The close button is created inactive, so finding it active
    // proves that the board switched it on.
    auto* lone = single->AddComponent<AnnouncementBoardDisplayer>();
    lone->pageParent = pages->transform();
    lone->btnNext = ui::CreateUIObject("Next", single->transform());
    lone->btnTutup = ui::CreateUIObject("Tutup", single->transform(), {.active = false});
    lone->txtPage = ui::CreateText("Count", single->transform(), {}, {});
    Step();
    EXPECT_FALSE(lone->btnNext->activeSelf());
    EXPECT_TRUE(lone->btnTutup->activeSelf());
    EXPECT_EQ(lone->txtPage->text, "1 / 1");
}

TEST_F(MenuPopupTest, TheDoNotShowToggleWritesTheSettingsTheMenuReads) {
    // A fixed server time makes the stored text predictable: 26 December 2026, 06:30:15 is written
    // with the month first, as "12/26/2026 06:30:15".
    DataCenter::serverTime = engine::DateTime(2026, 12, 26, 6, 30, 15, 0, engine::DateTimeKind::Utc);
    // Removes any earlier value, so the 1 read below must come from the toggle.
    storage::SettingsStore::Device().DeleteKey(CONSTANT_VARIABLE::pref_dontShowAnnouncement);
    AnnouncementBoardDisplayer* board = OpenBoard();
    ASSERT_TRUE(board);
    auto& settings = storage::SettingsStore::Device();
    board->tglDontShow->SetIsOn(true);
    EXPECT_EQ(settings.GetInt(CONSTANT_VARIABLE::pref_dontShowAnnouncement), 1);
    EXPECT_EQ(settings.GetString(CONSTANT_VARIABLE::pref_crrTimeShowAnnouncement), "12/26/2026 06:30:15");
    // Switching off writes 0 and does not just leave the old 1 in place.
    board->tglDontShow->SetIsOn(false);
    EXPECT_EQ(settings.GetInt(CONSTANT_VARIABLE::pref_dontShowAnnouncement), 0);
}

TEST_F(MenuPopupTest, ALinkOpensOnlyWhenTheListHasOneAtThatIndex) {
    DataCenter::urlPopupList.announcement = {URLUnit{"https://zelto.example/promo", "promo"}, URLUnit{"", "empty"}};
    AnnouncementBoardDisplayer* board = OpenBoard();
    ASSERT_TRUE(board);
    // Index 5 lies past the two entries and must be turned away before the list is read. Neither
    // of the first two calls may play the click sound or open a link; index 0 then does both,
    // once.
    const int clicks = Clicks();
    board->BtnAction_HyperLink(1);
    board->BtnAction_HyperLink(5);
    EXPECT_EQ(Clicks(), clicks) << "not even the click";
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    board->BtnAction_HyperLink(0);
    EXPECT_EQ(Clicks(), clicks + 1);
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedUrls()[0], "https://zelto.example/promo");
}

TEST_F(MenuPopupTest, TheRewardPopUpGrantsItsAmountOnOk) {
    // Starts hidden, so that SetReward has to be what brings it up.
    engine::GameObject* root = ui::CreateUIObject("Reward", canvas_->transform(), {.active = false});
    auto* popup = root->AddComponent<PopupRewardCurrency>();
    popup->txtCurrencyReward = ui::CreateText("TxtReward", root->transform(), {}, {});
    popup->currencyType = CURRENCY::TG;
    popup->analyticSource = "MatchHistory";
    // Shows the amount with a dot between the thousands, 1500 as "+1.500". The currency is set
    // beforehand because OK credits whatever `currencyType` names.
    popup->SetReward(1500);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(popup->txtCurrencyReward->text, "+1.500");
    // Pressing OK credits the 1500, reports one "resource_change" event and hides the pop-up
    // without destroying it, so `root` can still be read afterwards.
    popup->BtnAction_OK();
    EXPECT_EQ(DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::TG), 1500);
    const auto events = services::Analytics::DefaultInstance().EventsNamed("resource_change");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(root->activeSelf()) << "kept in its screen, hidden";
}

} // namespace
