// The menu's sponsor slots: impressions per activation, exposure in game time
// while initialised, and one report at the release broadcast or at a release
// before it.
#include <gtest/gtest.h>

#include "client/brand/BrandPlacementMenu.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "tests/client/brand/BrandTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace testing_support {
namespace {

using engine::GameObject;

class BrandMenuTest : public BrandTest {
protected:
    // The table order fixes the indexes used below: 0 is Kopi Nusantara, 1 is Pulsa Kilat and 2 is
    // Belanja Hemat.
    BrandMenuTest() {
        BrandPlacementContent pulsa = KopiSet();
        pulsa.brandID = "brand_pulsa";
        pulsa.primaryBrand = Brand("Pulsa Kilat", "ads_pulsa");
        BrandPlacementContent belanja = KopiSet();
        belanja.brandID = "brand_belanja";
        belanja.primaryBrand = Brand("Belanja Hemat", "ads_belanja");
        UseTable({KopiSet(), pulsa, belanja});
    }
    BrandPlacementMenu* Placement(BRAND_MENU menu = BRAND_MENU::MENU_CATEGROY) {
        auto* placement = GameObject::Create("Page")->AddComponent<BrandPlacementMenu>();
        placement->brandMenu = menu;
        // The broadcast is assigned before the step, in which the component subscribes to it; one
        // subscriber is then registered for each living placement.
        placement->releaseBroadcast = &release;
        Step();
        return placement;
    }

    VoidDelegateNoparam release;  // stands for the menu's release broadcast
};

TEST_F(BrandMenuTest, EachActivationCountsOneImpressionInItsSlot) {
    BrandPlacementMenu* page = Placement();
    page->InitialBrandMenu(3);
    page->ActivateBrandMenu(2);
    page->ActivateBrandMenu(0);
    page->ActivateBrandMenu(2);
    // Returning to slot 2 counts again, giving 1, 0 and 2; an activation is counted even if the
    // slot was shown before.
    EXPECT_EQ(page->impressions(0), 1);
    EXPECT_EQ(page->impressions(1), 0);
    EXPECT_EQ(page->impressions(2), 2);
    EXPECT_EQ(page->currentIndex(), 2);
}

TEST_F(BrandMenuTest, TheShownSlotGathersGameTimeOnlyWhileInitialised) {
    BrandPlacementMenu* page = Placement();
    RunReal(1.0);  // not initialised: nothing counts
    page->InitialBrandMenu(3);
    page->ActivateBrandMenu(1);
    RunReal(1.0);
    page->ActivateBrandMenu(2);
    // Two real seconds at half speed are 1.0 second of game time for slot 2. Slot 1 keeps the 1.0
    // it gathered at full speed, since time goes only to the slot activated last.
    engine::Time::SetTimeScale(0.5f);
    RunReal(2.0);
    EXPECT_FLOAT_EQ(page->exposure(0), 0.0f);
    EXPECT_NEAR(page->exposure(1), 1.0f, 1e-3);
    EXPECT_NEAR(page->exposure(2), 1.0f, 1e-3) << "game time, not real time";
}

TEST_F(BrandMenuTest, ARowOfOneSlotCountsInSlotZeroAndNamesTheSponsorItWasGiven) {
    BrandPlacementMenu* row = Placement(BRAND_MENU::MENU_HOME);
    row->InitialBrandMenu(1);
    // With a size of one, the index picks the sponsor from the table while the count goes to slot
    // 0. So index 2 is accepted here and reported as Belanja Hemat, whereas a page of two slots
    // rejects it.
    row->ActivateBrandMenu(2);
    row->ActivateBrandMenu(2);
    RunReal(0.5);
    EXPECT_EQ(row->impressions(0), 2);
    release.Invoke();
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"BrandImpression|Belanja Hemat|MenuHome|2",
                                                       "BrandExposure|Belanja Hemat|MenuHome|0.5"}));
}

TEST_F(BrandMenuTest, TheReportGoesOutOnceAtTheReleaseBroadcast) {
    BrandPlacementMenu* page = Placement(BRAND_MENU::MENU_DETAIL);
    page->InitialBrandMenu(3);
    page->ActivateBrandMenu(0);
    RunReal(0.25);
    page->ActivateBrandMenu(1);
    RunReal(1.5);
    EXPECT_EQ(release.Count(), 1u);
    release.Invoke();
    // Slots report in slot order, each with its own time: 0.25 for slot 0 and 1.5 for slot 1.
    const std::vector<std::string> report{"BrandImpression|Kopi Nusantara|MenuDetail|1",
                                          "BrandExposure|Kopi Nusantara|MenuDetail|0.25",
                                          "BrandImpression|Pulsa Kilat|MenuDetail|1",
                                          "BrandExposure|Pulsa Kilat|MenuDetail|1.5"};
    EXPECT_EQ(BrandEvents(), report) << "slots without an impression send nothing";
    EXPECT_TRUE(page->isSend());
    EXPECT_EQ(release.Count(), 0u) << "it left the broadcast when it ran";

    page->InitialBrandMenu(3);  // the mark stays for the component's life
    page->ActivateBrandMenu(2);
    // Neither a direct call nor the destruction that follows may send again, even though slot 2
    // has a new impression; the mark outlasts a second InitialBrandMenu.
    page->SendAnalytic();
    GameObject::Destroy(page->gameObject());
    Step();
    EXPECT_EQ(BrandEvents(), report);
}

TEST_F(BrandMenuTest, AScreenReleasedBeforeTheBroadcastSendsItsCountsThen) {
    BrandPlacementMenu* page = Placement();
    page->InitialBrandMenu(3);
    page->ActivateBrandMenu(1);
    RunReal(0.5);
    // The report is sent while the object is being removed, which the step completes. The
    // component leaves the broadcast at the same time, so the later Invoke reaches nothing that
    // has been destroyed and the two events stay two.
    GameObject::Destroy(page->gameObject());
    Step();
    EXPECT_EQ(BrandEvents(), (std::vector<std::string>{"BrandImpression|Pulsa Kilat|MenuCategory|1",
                                                       "BrandExposure|Pulsa Kilat|MenuCategory|0.5"}));
    EXPECT_EQ(release.Count(), 0u);
    release.Invoke();
    EXPECT_EQ(BrandEvents().size(), 2u);
}

TEST_F(BrandMenuTest, AnIndexOutsideTheTableOrASlotOutsideTheSizeCountsNothing) {
    BrandPlacementMenu* page = Placement();
    page->InitialBrandMenu(2);
    LogCapture log;
    // Each of the three calls logs one warning and leaves the counts alone. The table's valid
    // indexes are 0 to 2, and a size of 2 allows only slots 0 and 1, so index 2 passes the first
    // check and fails the second.
    page->ActivateBrandMenu(3);   // no such sponsor set
    page->ActivateBrandMenu(-1);
    page->ActivateBrandMenu(2);   // a set of the table, but no slot 2 of 2
    EXPECT_EQ(log.Count("is not counted"), 3);
    EXPECT_EQ(page->impressions(0) + page->impressions(1), 0);
    page->SendAnalytic();
    EXPECT_TRUE(BrandEvents().empty());
}

TEST_F(BrandMenuTest, WithAnEmptyTableNothingIsCountedOrSent) {
    // With no sponsor sets even index 0 is out of range. The one-slot rule does not help, as there
    // is no sponsor whose name could be sent.
    UseTable({});
    BrandPlacementMenu* row = Placement(BRAND_MENU::MENU_HOME);
    row->InitialBrandMenu(1);
    LogCapture log;
    row->ActivateBrandMenu(0);
    release.Invoke();
    EXPECT_TRUE(BrandEvents().empty());
}

TEST_F(BrandMenuTest, TheMediumFollowsTheScreen) {
    const std::vector<std::pair<BRAND_MENU, std::string>> cases{
        {BRAND_MENU::MENU_HOME, "MenuHome"}, {BRAND_MENU::MENU_CATEGROY, "MenuCategory"}, {BRAND_MENU::MENU_DETAIL, "MenuDetail"}};
    for (const auto& [menu, medium] : cases) {
        // A new placement is made for each screen, and its medium is settled by InitialBrandMenu
        // rather than by setting the menu value.
        BrandPlacementMenu* page = Placement(menu);
        EXPECT_EQ(page->medium(), "NONE") << "before InitialBrandMenu";
        page->InitialBrandMenu(1);
        EXPECT_EQ(page->medium(), medium);
    }
}

TEST_F(BrandMenuTest, NothingIsSentBeforeInitialisation) {
    BrandPlacementMenu* page = Placement();
    // A call before initialisation leaves the sent mark unset, so it does not use up the
    // component's single report.
    page->SendAnalytic();
    EXPECT_FALSE(page->isSend());
    EXPECT_TRUE(BrandEvents().empty());
}

} // namespace
} // namespace testing_support
