// The demo title's special event on the local backend, signed in: its home
// banner, the category page with its groups and rows, the sub-event page with
// its countdown, and the way back.
#include <string>

#include <gtest/gtest.h>

#include "client/brand/BrandPlacementMenu.hpp"
#include "client/menu/MenuSceneV2Manager.hpp"
#include "client/menu/MenuUIConnector.hpp"
#include "client/menu/event/GameGoldenHandler.hpp"
#include "client/menu/special/MenuDetailSpecialEventManager.hpp"
#include "client/menu/special/SpecialEventListDisplayer.hpp"
#include "client/menu/special/SubSpecialEventListDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/content/ContentCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "tests/support/client/ClientTest.hpp"

#include <nlohmann/json.hpp>

namespace {

// Object paths as Find takes them, from a canvas down through its children. The tests append child
// paths such as /TxtTimerEvent to them, so renaming an object in the menu breaks lookups here.
constexpr const char* kBanner = "CanvasMainMenuEvent/MainScroll/Content/SpecialEventContent/SpecialEventRow/Content/SpecialEventBanner";
constexpr const char* kCategory = "CanvasMenuRoot/CanvasRootParent/CanvasCategorySpecialEvent";
constexpr const char* kDaily = "CanvasMenuRoot/CanvasRootParent/CanvasCategorySpecialEvent/GroupList/Content/grp_harian";
constexpr const char* kWeekly = "CanvasMenuRoot/CanvasRootParent/CanvasCategorySpecialEvent/GroupList/Content/grp_mingguan";
constexpr const char* kPage = "CanvasMenuRoot/CanvasRootParent/CanvasDetailSpecialEvent";

// Walks the menu in a fixed order: EnterMenuWith, then OpenCategory, then OpenRow, which needs the
// category on screen because it clicks a row there. Each step returns false when it can't be
// completed, so tests wrap it in ASSERT_TRUE and stop before touching objects that are not there.
// The tests also edit the static DataCenter directly, and those edits count only if made before
// the step that reads them.
class SpecialEventTest : public testing_support::ClientTest {
protected:
    // Signs in as Budi; `beforeMenu` may change what sign-in loaded before the menu opens.
    bool EnterMenuWith(const std::function<void()>& beforeMenu = nullptr) {
        // Sign-in has to finish before beforeMenu runs, since the callback edits data that sign-in
        // loads. The menu then opens on the edited data.
        if (!Boot() || !SignIn("AB12CD")) return false;
        // The nullptr default gives an empty std::function, and calling that would throw.
        if (beforeMenu) beforeMenu();
        return EnterMenu();
    }
    // A path that isn't found and an object that is inactive, itself or through a parent, both
    // give false.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    bool OpenCategory() {
        // Once this wait succeeds the banner exists and is active, so the Find below can be
        // dereferenced.
        if (!RunUntil([] { return Shown(kBanner); }, 200)) return false;
        // Below the fold of the home page, under the newbie-quest widget: pressed as its button would.
        Find(kBanner)->GetComponent<SpecialEventListDisplayer>()->BtnAction_OpenCategorySpecialEvent();
        return RunUntil([] { return Shown(kCategory); }, 200);
    }
    // The rows of a group, shown or not.
    static std::vector<engine::GameObject*> Rows(const std::string& group) {
        std::vector<engine::GameObject*> rows;
        engine::GameObject* content = Find(group + "/RowSubEvent/Content");
        // An absent group leaves content null and gives an empty list. The order is child order,
        // which is what the index in OpenRow counts.
        for (int i = 0; content && i < content->transform()->childCount(); ++i)
            rows.push_back(content->transform()->GetChild(i)->gameObject());
        return rows;
    }
    bool OpenRow(const std::string& group, int index) {
        std::vector<engine::GameObject*> rows = Rows(group);
        if (static_cast<int>(rows.size()) <= index) return false;
        // The rows share one name, so a path can't tell them apart. The temporary name makes the
        // path lead to the chosen row only.
        rows[index]->name = "Picked";
        if (!Click(group + "/RowSubEvent/Content/Picked")) return false;
        // Put back before the next use: after OpenRow with 0 and then with 1, two rows called
        // Picked would make the path ambiguous.
        rows[index]->name = "SubSpecialEvent";
        return RunUntil([] { return Shown(kPage); }, 200);
    }
    // The page, shown or hidden.
    static MenuDetailSpecialEventManager* Page() {
        // Goes through the connector's reference instead of a path, because Find returns null for
        // a hidden object and some tests read the page after Back has closed it.
        MenuUIConnector* connector = MenuUIConnector::Instance.Get();
        engine::GameObject* page = connector ? connector->CanvasDetailSpecialEvent.Get() : nullptr;
        return page ? page->GetComponent<MenuDetailSpecialEventManager>() : nullptr;
    }
};

TEST_F(SpecialEventTest, TheCategoryShowsRowsOfScheduledMembersOnlyWithTheArrowCountingThemAll) {
    ASSERT_TRUE(EnterMenuWith([] {
        auto& groups = DataCenter::eventScheduleZeltoV2.specialEventContent.at(0).eventTypeGroup;
        // Five IDs, of which only sp_ev1 and sp_ev2 have a schedule entry. So two rows are
        // expected below, while the arrow's count is 5, taken from the whole list.
        groups.at(0).memberEventIDList = {"sp_ev1", "nope1", "sp_ev2", "nope2", "nope3"};
    }));
    ASSERT_TRUE(OpenCategory());
    EXPECT_FALSE(Shown("CanvasMainMenuEvent"));
    EXPECT_EQ(TextOf(std::string(kDaily) + "/TxtName"), "Tantangan Harian");
    std::vector<engine::GameObject*> rows = Rows(kDaily);
    ASSERT_EQ(rows.size(), 2u);
    // The rows exist before they are shown, so their number can be checked at once but their
    // visibility has to be waited for.
    ASSERT_TRUE(RunUntil([&] { return rows[0]->activeInHierarchy() && rows[1]->activeInHierarchy(); }, 100));
    auto* arrow = Find(std::string(kDaily) + "/RowSubEvent/Content")->GetComponent<GameGoldenHandler>();
    EXPECT_EQ(arrow->_contentCount, 5);
    EXPECT_TRUE(Shown(std::string(kDaily) + "/RowSubEvent/Arrow"));
    EXPECT_FALSE(Shown(std::string(kDaily) + "/RowSubEvent/ObjZonkEvent"));
    // The ended one says when the next starts.
    EXPECT_FALSE(rows[0]->transform()->Find("PanelEventEnd")->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->transform()->Find("PanelEventEnd")->gameObject()->activeSelf());
    EXPECT_EQ(rows[1]->transform()->Find("PanelEventEnd/TxtFutureDate")->gameObject()->GetComponent<ui::Text>()->text,
              "Event telah berakhir!\nSelanjutnya = 01/02/2099");

    // A group without a scheduled member shows its empty-group object.
    EXPECT_TRUE(Rows(kWeekly).empty());
    EXPECT_TRUE(Shown(std::string(kWeekly) + "/RowSubEvent/ObjZonkEvent"));

    // Back: the home tab again, the groups hidden, the currency bar back.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_FALSE(Shown(kCategory));
    EXPECT_TRUE(Shown("CanvasMainMenuEvent"));
    EXPECT_FALSE(Find(kDaily));
}

TEST_F(SpecialEventTest, TheOwnRankIsAskedOnlyForAStatisticThePlayerHasAndAFailureKeepsTheText) {
    ASSERT_TRUE(EnterMenuWith([] {
        // An old rank that differs from the scripted one, so the 4 awaited below can only come
        // from the reply. The second event's statistic is removed, which must keep its row from
        // asking.
        DataCenter::playerInfo.rankLeaderboardPlayer["lb_sp_ev1"] = 12;
        DataCenter::playerInfo.rankLeaderboardPlayer.erase("lb_sp_ev2");
    }));
    // The position in the reply counts from zero: 3 becomes rank 4, both in the stored entry and
    // in the row's text.
    localBackend()->ScriptReply("GetLeaderboardAroundPlayer",
                                Json{{"leaderboard", Json::array({Json{{"playFabId", "5A1B2C3D4E5F6071"}, {"position", 3}}})}});
    // Drops the requests made by sign-in and the menu, so the count at the end covers only what
    // opening the category sends. The scripted reply stays in place.
    localBackend()->ClearRequests();
    ASSERT_TRUE(OpenCategory());
    std::vector<engine::GameObject*> rows = Rows(kDaily);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return DataCenter::playerInfo.rankLeaderboardPlayer["lb_sp_ev1"] == 4; }, 100));
    EXPECT_EQ(rows[0]->transform()->Find("TxtMyRank")->gameObject()->GetComponent<ui::Text>()->text, "4");
    EXPECT_EQ(rows[1]->transform()->Find("TxtMyRank")->gameObject()->GetComponent<ui::Text>()->text, "-");
    int asked = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const std::string& name : localBackend()->RequestNames()) asked += name == "GetLeaderboardAroundPlayer";
    EXPECT_EQ(asked, 1) << "no statistic, no request";
}

TEST_F(SpecialEventTest, AFailedRankRequestLeavesTheEntryAtZeroAndTheTextAsItWas) {
    ASSERT_TRUE(EnterMenuWith([] { DataCenter::playerInfo.rankLeaderboardPlayer["lb_sp_ev1"] = 12; }));
    localBackend()->ScriptFailure("GetLeaderboardAroundPlayer", backend::BackendError::Make(1123, "ServiceUnavailable", "down"));
    ASSERT_TRUE(OpenCategory());
    // A text that must not change gives nothing to wait for, so the failure gets a fixed half
    // second to arrive.
    RunFor(0.5);
    // The earlier 12 is not kept when the request fails, yet the row goes on showing a dash and
    // not 0.
    EXPECT_EQ(DataCenter::playerInfo.rankLeaderboardPlayer["lb_sp_ev1"], 0);
    EXPECT_EQ(Rows(kDaily).at(0)->transform()->Find("TxtMyRank")->gameObject()->GetComponent<ui::Text>()->text, "-");
}

TEST_F(SpecialEventTest, TheSubEventPageCountsDownAtOnceAndInLeaderboardMode) {
    ASSERT_TRUE(EnterMenuWith());
    ASSERT_TRUE(OpenCategory());
    ASSERT_TRUE(OpenRow(kDaily, 0));
    // The page has now been opened once through OpenRow, which may run frames while it waits. The
    // second opening below is expected to show it without running any.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    // 2 days 3 hours 4 minutes 5 seconds before the end, on a whole second; the page opens within the frame.
    DataCenter::serverTime = TemporaryData::Timestamp2Date(TemporaryData::Date2Timestamp(DataCenter::serverTime));
    // The end lies 172800 + 10800 + 240 + 5 = 183845 seconds after the server time, which was cut
    // to a whole second so that no fraction shifts the text.
    DataCenter::eventScheduleZeltoV2.gameScheduleList["sp_ev1"].endDate =
        TemporaryData::Date2Timestamp(DataCenter::serverTime) + 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    // Called directly because OpenRow could run frames, letting the countdown step again before
    // its text is read.
    Rows(kDaily).at(0)->GetComponent<SubSpecialEventListDisplayer>()->BtnAction_DetailEvent();
    ASSERT_TRUE(Shown(kPage));
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.modeEvent, MODE_EVENT::leaderboard);
    EXPECT_EQ(TemporaryData::eventPropertyOnScore.eventStructure.eventID, "sp_ev1");
    EXPECT_FALSE(Shown(kCategory));
    // Five seconds were set but 4 is shown: the countdown takes its first step on opening. The
    // numbers are not padded with zeros.
    EXPECT_EQ(TextOf(std::string(kPage) + "/TxtTimerEvent"), "Sisa waktu event = 2 Hari - 3:4:4");
    EXPECT_TRUE(Page()->btnPlayPanel->interactable);
    EXPECT_FALSE(Shown(std::string(kPage) + "/PanelEndEvent"));
    // Just over one second, enough for exactly one more step, from 4 to 3.
    RunFor(1.05);
    EXPECT_EQ(TextOf(std::string(kPage) + "/TxtTimerEvent"), "Sisa waktu event = 2 Hari - 3:4:3");

    // The play button opens the tier selection, its rows filled from the event's tiers.
    ASSERT_TRUE(Click(std::string(kPage) + "/BtnPlayPanel"));
    EXPECT_TRUE(Shown(std::string(kPage) + "/ObjSelectProperty/PropertyList/Content/UnitProperty0"));
    EXPECT_EQ(TextOf(std::string(kPage) + "/ObjSelectProperty/PropertyList/Content/UnitProperty0/TxtNameProperty"), "Papan Skor");
    ASSERT_TRUE(Click(std::string(kPage) + "/ObjSelectProperty/BtnCloseSelect"));
    EXPECT_FALSE(Shown(std::string(kPage) + "/ObjSelectProperty"));

    // Back stops the countdown and shows the category again.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    EXPECT_FALSE(Page()->IsCountingDown());
    EXPECT_TRUE(Shown(kCategory));
}

TEST_F(SpecialEventTest, AnEndReachedWhileOpenShowsTheEndAndKeepsThePlayButtonUntilTheNextOpening) {
    ASSERT_TRUE(EnterMenuWith());
    ASSERT_TRUE(OpenCategory());
    // Set before the row is opened. As the first step comes on opening, a three-second end is
    // reached within the 3.0 seconds run below.
    DataCenter::eventScheduleZeltoV2.gameScheduleList["sp_ev1"].endDate = TemporaryData::Date2Timestamp(DataCenter::serverTime) + 3;
    DataCenter::eventScheduleZeltoV2.gameScheduleList["sp_ev1"].futureDate = "05/01/2027";
    ASSERT_TRUE(OpenRow(kDaily, 0));
    EXPECT_TRUE(Page()->IsCountingDown());
    RunFor(3.0);
    EXPECT_FALSE(Page()->IsCountingDown());
    EXPECT_TRUE(Shown(std::string(kPage) + "/PanelEndEvent"));
    EXPECT_EQ(TextOf(std::string(kPage) + "/PanelEndEvent/TxtFutureDate"), "Event telah berakhir, Selanjutnya = 05/01/2027");
    EXPECT_TRUE(Page()->btnPlayPanel->interactable) << "kept until the page opens again";

    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    RunFor(3.0);  // the server clock passes the end
    ASSERT_TRUE(OpenRow(kDaily, 0));
    // On this opening the event has already ended, so the page disables the button and shows the
    // end panel without starting a countdown.
    EXPECT_FALSE(Page()->btnPlayPanel->interactable);
    EXPECT_TRUE(Shown(std::string(kPage) + "/PanelEndEvent"));
    EXPECT_FALSE(Page()->IsCountingDown());
}

TEST_F(SpecialEventTest, ASpellInTheBackgroundIsTakenOffTheCountdownAtOnce) {
    ASSERT_TRUE(EnterMenuWith());
    ASSERT_TRUE(OpenCategory());
    // 3630 seconds, well above the 600 spent in the background, so the countdown can't reach its
    // end and cut the difference short.
    DataCenter::eventScheduleZeltoV2.gameScheduleList["sp_ev1"].endDate =
        TemporaryData::Date2Timestamp(DataCenter::serverTime) + 3600 + 30;
    ASSERT_TRUE(OpenRow(kDaily, 0));
    const engine::TimeSpan before = Page()->_timeLeft;
    Background(600);
    const double taken = (before - Page()->_timeLeft).TotalSeconds();
    // Without the correction on return, only the odd step would be missing here and not the whole
    // 600 seconds.
    EXPECT_GE(taken, 600.0);
    EXPECT_LE(taken, 602.0) << "the paused time, and at most one step of the countdown";
}

TEST_F(SpecialEventTest, AnotherSubEventsRulesReplaceTheShownOnesWhichAreKeptHidden) {
    ASSERT_TRUE(EnterMenuWith());
    ASSERT_TRUE(OpenCategory());
    ASSERT_TRUE(OpenRow(kDaily, 0));
    const std::string rules = std::string(kPage) + "/RulePrizeParent";
    EXPECT_TRUE(Shown(rules + "/prfSpecialRule_daily"));
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    ASSERT_TRUE(OpenRow(kDaily, 1));
    EXPECT_TRUE(Shown(rules + "/prfSpecialRule_weekly"));
    // Find passes over hidden objects, so null here only says the daily rules are not shown. The
    // child count of 2 on the next line proves they were kept.
    ASSERT_TRUE(Find(rules + "/prfSpecialRule_daily") == nullptr);
    EXPECT_EQ(Page()->contentRulePrizeParent->childCount(), 2);
    // Back to the first: its kept rules, not a third object.
    ASSERT_TRUE(Click("CanvasUpDown/Header/ButtonBack"));
    ASSERT_TRUE(OpenRow(kDaily, 0));
    EXPECT_TRUE(Shown(rules + "/prfSpecialRule_daily"));
    EXPECT_FALSE(Shown(rules + "/prfSpecialRule_weekly"));
    EXPECT_EQ(Page()->contentRulePrizeParent->childCount(), 2);
}

TEST_F(SpecialEventTest, TheBannerCountsItsSponsorAndLeavingTheMenuReleasesEveryArtwork) {
    ASSERT_TRUE(EnterMenuWith());
    ASSERT_TRUE(RunUntil([] { return Shown(kBanner); }, 200));
    auto* placement = Find(kBanner)->GetComponent<BrandPlacementMenu>();
    EXPECT_EQ(placement->impressions(0), 1);
    ASSERT_TRUE(OpenCategory());
    // Rows is read anew on every try, since the rows may not exist yet when the wait begins. The
    // size check comes first and guards the index.
    ASSERT_TRUE(RunUntil([] { return Rows(kDaily).size() == 2 && Rows(kDaily)[1]->activeInHierarchy(); }, 100));
    // A load is held at this point, so the zero for sp_ev1 below shows a release and not artwork
    // that was never loaded.
    EXPECT_GT(content::ContentCatalog::Main().LiveLoadCount("sp_ev1"), 0u);
    // Invoking the delegate directly runs the menu's release handlers without changing the scene,
    // and the counts must be zero right after it.
    MenuSceneV2Manager::DReleaseReferenceMenu.Invoke();
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount("sp_merdeka"), 0u);
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount("sp_ev1"), 0u);
    EXPECT_EQ(content::ContentCatalog::Main().LiveLoadCount("sp_ev2"), 0u);
}

} // namespace
