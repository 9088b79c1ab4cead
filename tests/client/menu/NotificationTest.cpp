// The notifications list of the menu: the bell's counter, rows newest first,
// category buttons by name, the time texts, clear, and the pooled rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/notification/NotificationManager.hpp"
#include "client/menu/notification/NotificationUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/NotificationDisplayer.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "tests/client/menu/MenuSceneFixture.hpp"

namespace {

constexpr const char* kBell = "CanvasMainMenuEvent/MainScroll/Content/BtnNotification";
constexpr const char* kCanvas = "CanvasMenuRoot/CanvasRootParent/CanvasNotif";

class NotificationTest : public menu_test::MenuSceneFixture {
protected:
    // Fixes the clock before the menu opens, so that the ages handed to Notif count back from a
    // known moment.
    NotificationTest() { DataCenter::serverTime = engine::DateTime(2026, 12, 27, 12, 0, 0); }

    // Makes a notification whose timestamp lies secondsAgo before the server time. The message
    // text copies category before the last member moves from it; that is sound because a braced
    // list is evaluated from left to right.
    static PushNotifData Notif(std::string title, std::string category, int64_t secondsAgo, int icon = 1) {
        return PushNotifData{std::move(title), "Pesan " + category,
                             {icon, TemporaryData::Date2Timestamp(DataCenter::serverTime) - secondsAgo, std::move(category)}};
    }
    // The shown rows' titles, top first.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        // The canvas may not exist yet. A null content ends the loop at once and gives an empty
        // list.
        engine::GameObject* content = Find(std::string(kCanvas) + "/NotifList/Content");
        for (int i = 0; content && i < content->transform()->childCount(); ++i) {
            engine::GameObject* row = content->transform()->GetChild(i)->gameObject();
            // Inactive children are rows put aside by a filter or kept for reuse, so they don't
            // count as shown.
            if (row->activeSelf()) titles.push_back(row->GetComponent<NotificationUnit>()->txtTitle->text);
        }
        return titles;
    }
    // Returns false if the bell can't be clicked or the canvas does not appear within the limit.
    bool OpenList() {
        if (!Click(kBell)) return false;
        return RunUntil([] { return Shown(kCanvas); }, 100);
    }
};

TEST_F(NotificationTest, AnEmptyListHidesTheCounterAndShowsNoRowsAndOnlyTheAllButton) {
    ASSERT_TRUE(OpenMenuAndWait());
    EXPECT_FALSE(Shown(std::string(kBell) + "/RedNotif"));
    ASSERT_TRUE(OpenList());
    EXPECT_TRUE(Titles().empty());
    EXPECT_TRUE(Shown(std::string(kCanvas) + "/CategoryParent/all"));
    for (const char* category : {"info", "event", "hadiah"}) EXPECT_FALSE(Shown(std::string(kCanvas) + "/CategoryParent/" + category));
}

TEST_F(NotificationTest, RowsShowNewestFirstWithTheButtonsOfTheirCategoriesAndFilterByOne) {
    // The entries are stored oldest first, with ages of 7200, 60, 5 and 1 seconds, and the rows
    // are expected in the reverse of that order.
    DataCenter::playerInfo.notificationData = {Notif("Pertama", "info", 7200), Notif("Kedua", "event", 60),
                                               Notif("Ketiga", "info", 5), Notif("Lain", "promo", 1)};
    ASSERT_TRUE(OpenMenuAndWait());
    EXPECT_TRUE(Shown(std::string(kBell) + "/RedNotif"));
    EXPECT_EQ(TextOf(std::string(kBell) + "/RedNotif/TxtCounter"), "4");
    const int clicks = Clicks();
    ASSERT_TRUE(OpenList());
    // Opening the list plays the click sound once; the baseline was taken just before it.
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_FALSE(Shown("CanvasMainMenuEvent"));
    EXPECT_FALSE(Shown(std::string(kBell) + "/RedNotif"));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Lain", "Ketiga", "Kedua", "Pertama"}));
    EXPECT_TRUE(Shown(std::string(kCanvas) + "/CategoryParent/info"));
    EXPECT_TRUE(Shown(std::string(kCanvas) + "/CategoryParent/event"));
    EXPECT_FALSE(Shown(std::string(kCanvas) + "/CategoryParent/hadiah"));

    ASSERT_TRUE(Click(std::string(kCanvas) + "/CategoryParent/info"));
    // The filter keeps the order of the full list: Ketiga, 5 s old, stays above Pertama, 7200 s
    // old.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Ketiga", "Pertama"}));
    EXPECT_TRUE(Shown(std::string(kCanvas) + "/CategoryParent/event")) << "the buttons stay";
    ASSERT_TRUE(Click(std::string(kCanvas) + "/CategoryParent/all"));
    EXPECT_EQ(Titles().size(), 4u);

    // Back keeps the canvas; the next opening reuses the rows.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    ASSERT_TRUE(OpenList());
    // childCount includes inactive rows. More than four would mean that the second opening made
    // new rows beside the old ones.
    EXPECT_EQ(Find(std::string(kCanvas) + "/NotifList/Content")->transform()->childCount(), 4);
    EXPECT_EQ(Titles().size(), 4u);
}

TEST_F(NotificationTest, EachIconLoadsOnceAndTheReleaseBroadcastGivesItBack) {
    // A and B share icon 2 while C has icon 3, so three rows need two loads.
    DataCenter::playerInfo.notificationData = {Notif("A", "info", 10, 2), Notif("B", "info", 20, 2), Notif("C", "event", 30, 3)};
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(OpenList());
    // Icons arrive after the rows. Counting loads or reading a sprite before both are cached would
    // test a half-loaded list.
    ASSERT_TRUE(RunUntil([] { return NotificationManager::CachedIcon("notifIcon_2") && NotificationManager::CachedIcon("notifIcon_3"); }, 100));
    Step();
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount("notifIcon_2"), 1u);
    engine::GameObject* row = Find(std::string(kCanvas) + "/NotifList/Content/NotificationUnit");
    ASSERT_TRUE(row);
    // The first row is C, the last entry stored, so it carries icon 3.
    EXPECT_EQ(row->GetComponent<NotificationUnit>()->imgIcon->sprite, "notifIcon_3");
    // Sends the broadcast that leaving the menu sends, without changing the scene. The manager
    // must drop its cached icons as well as their loads.
    MenuSceneV2Manager::DReleaseReferenceMenu.Invoke();
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount("notifIcon_2"), 0u);
    EXPECT_TRUE(NotificationManager::assetIconNotif.empty());
}

TEST_F(NotificationTest, ClearEmptiesTheListAndTheRows) {
    DataCenter::playerInfo.notificationData = {Notif("A", "info", 10), Notif("B", "event", 20)};
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(OpenList());
    ASSERT_EQ(Titles().size(), 2u);
    ASSERT_TRUE(Click(std::string(kCanvas) + "/BtnClear"));
    EXPECT_TRUE(DataCenter::playerInfo.notificationData.empty());
    EXPECT_TRUE(Titles().empty());
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    // The bell is told to count again by hand. Its text becomes "0" although the counter object is
    // hidden, so both are checked on the component.
    NotificationDisplayer::DNotificationRecieve.Invoke();
    auto* bell = Find(kBell)->GetComponent<NotificationDisplayer>();
    EXPECT_EQ(bell->txtCounter->text, "0");
    EXPECT_FALSE(bell->objCounter->activeSelf());
}

TEST_F(NotificationTest, RowsOfAnEarlierVisitAreNeverHandedOutAgain) {
    DataCenter::playerInfo.notificationData = {Notif("A", "info", 10), Notif("B", "event", 20)};
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(OpenList());
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    // Going back puts both rows into a static pool, which outlives the scene that owns the rows.
    // This confirms that there is something stale to hand out before the menu is opened again.
    ASSERT_EQ(NotificationManager::poolNotifUnit.size(), 2u);
    // The menu again: the old canvas and its pooled rows went with the scene.
    ASSERT_TRUE(OpenMenuAndWait());
    ASSERT_TRUE(OpenList());
    // B is on top although it is 20 s old and A only 10 s: the order follows the position in
    // notificationData, last entry first, and not the timestamps.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B", "A"}));
}

struct TimeCase {
    int64_t secondsAgo;
    const char* text;
};

class NotificationTimeText : public testing::TestWithParam<TimeCase> {};

// Calls the static formatter directly, so these cases need neither a menu nor a row.
TEST_P(NotificationTimeText, TheLargestPartOfTheSpanNamesIt) {
    EXPECT_EQ(NotificationUnit::FormatTimeAgo(engine::TimeSpan::FromSeconds(static_cast<double>(GetParam().secondsAgo))),
              GetParam().text);
}

// Smaller parts are cut off, not rounded: 59 * 60 + 59 is 3599 s and stays at 59 minutes, while 25
// hours give 1 day. A negative span, as from a timestamp ahead of the clock, reads as 0 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationTimeText,
                         testing::Values(TimeCase{-30, "0 detik yang lalu"}, TimeCase{0, "0 detik yang lalu"},
                                         TimeCase{1, "1 detik yang lalu"}, TimeCase{59 * 60 + 59, "59 menit yang lalu"},
                                         TimeCase{3600, "1 jam yang lalu"}, TimeCase{25 * 3600, "1 hari yang lalu"},
                                         TimeCase{3 * 86400 + 5, "3 hari yang lalu"}),
                         [](const testing::TestParamInfo<TimeCase>& info) {
                             // Test names can't hold a minus sign, so -30 becomes
                             // "Minus30SecondsAgo". The sign has to be spelled out to keep a
                             // negative case apart from the positive one of the same size.
                             const int64_t s = info.param.secondsAgo;
                             return (s < 0 ? "Minus" : "") + std::to_string(s < 0 ? -s : s) + "SecondsAgo";
                         });

} // namespace
