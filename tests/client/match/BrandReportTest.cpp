// Which result screens report the match's sponsors: the duel and rumble
// screens do when they are created, the practice screen does not.
#include <gtest/gtest.h>

#include "client/brand/BrandTemplates.hpp"
#include "client/match/MatchResultManager.hpp"
#include "client/match/MatchResultPractice.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace testing_support {
namespace {

// Sets up one current brand set with one primary and one secondary brand, both active, so a screen
// that reports its sponsors once produces exactly 1 + 1 = 2 impressions.
class BrandReportTest : public MatchTest {
protected:
    BrandReportTest() : MatchTest(false) {
        brand::RegisterGameBrandTemplate(kTestGameScene);
        BrandPlacementContent set;
        set.brandID = "brand_kopi";
        set.primaryBrand = {.clientName = "Kopi Nusantara", .clientURL = "", .objectAdsID = "ads_kopi", .statusActive = true};
        set.secondaryBrand = {{.clientName = "Teh Segar", .clientURL = "", .objectAdsID = "ads_teh", .statusActive = true}};
        set.currentIndexSecondary = -1;
        DataCenter::newBrandPlacements.brandList = {set};
        DataCenter::newBrandPlacements.SetCurrentBrandContent(0);
    }
    // Counts the events recorded so far, not those since the last call, so a repeated report would
    // raise the total from 2 to 4.
    static size_t Impressions() { return services::Analytics::DefaultInstance().EventsNamed("BrandImpression").size(); }
};

TEST_F(BrandReportTest, TheDuelScreenReportsBothBrandsWhenItIsCreated) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::matchmaking, "DUEL"));
    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_EQ(Impressions(), 0u);
    Manager()->IsGameOver = true;
    // Passing true includes inactive objects, so the screen is found as soon as it is created,
    // even before it is shown. The later check after RunUntilResult then catches a second report
    // made on showing.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<MatchResultManager>(true) != nullptr; }, 600));
    EXPECT_EQ(Impressions(), 2u);
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(Impressions(), 2u) << "once, at creation";
}

TEST_F(BrandReportTest, ThePracticeScreenReportsNothing) {
    ASSERT_TRUE(EnterMatch(MODE_EVENT::practice, "PRACTICE"));
    ASSERT_TRUE(RunUntilPlaying());
    Manager()->IsGameOver = true;
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<MatchResultPractice>() != nullptr; }, 600));
    // The extra second gives a delayed report time to arrive before the count is taken.
    RunFor(1.0);
    EXPECT_EQ(Impressions(), 0u);
}

} // namespace
} // namespace testing_support
