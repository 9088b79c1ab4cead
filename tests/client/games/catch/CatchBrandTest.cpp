// The sponsors of a jewel-catch duel played from the menu on the local
// backend: the current set's art shows in the match, and the duel's result
// screen reports its impressions and real-time exposure.
#include <gtest/gtest.h>

#include "client/brand/BrandPlacementOnGame.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/services/Analytics.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

namespace testing_support {
namespace {

class CatchBrand : public CatchMatchTest {
protected:
    bool EnterDuelFromMenu() {
        return PayDemoTierFromMenu() &&
               RunUntil([] { return Catch() != nullptr && Catch()->gameState == GAME_STATE::ON_GAME; }, 64 * 30);
    }
    // The in-match reports; the menu's own placements (the special-event banner) report as it is left.
    static std::vector<services::AnalyticsEvent> Named(const char* name) {
        std::vector<services::AnalyticsEvent> inMatch;
        for (const auto& event : services::Analytics::DefaultInstance().EventsNamed(name))
            if (const auto* medium = event.Find("medium"); medium && medium->value == services::AnalyticsParameter::Value("GamePlay"))
                inMatch.push_back(event);
        return inMatch;
    }
};

TEST_F(CatchBrand, TheMatchShowsTheSponsorsAndTheDuelResultReportsThem) {
    ASSERT_TRUE(EnterDuelFromMenu());
    const BrandPlacementContent* set = DataCenter::newBrandPlacements.currentBrandContent();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->brandID, "brand_kopi") << "the home tab makes set 0 current";
    ASSERT_GE(set->currentIndexSecondary, 0);
    const BrandPlacementUnit& secondary = set->secondaryBrand[static_cast<size_t>(set->currentIndexSecondary)];
    EXPECT_TRUE(secondary.statusActive);

    engine::GameObject* canvas = engine::GameObject::FindWithTag("canvasActive");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform()->GetChild(0)->gameObject()->name, "brand_kopi") << "the primary banner";
    EXPECT_TRUE(Shown("BrandPlacement/SecondaryBrand/brand_kopi/" + secondary.objectAdsID));
    EXPECT_TRUE(Shown("BrandPlacement/additionalResources/brand_kopi"));
    EXPECT_TRUE(Named("BrandImpression").empty()) << "nothing is reported during the match";

    ASSERT_TRUE(RunUntilResult(64 * 70));
    const auto impressions = Named("BrandImpression");
    const auto exposures = Named("BrandExposure");
    ASSERT_EQ(impressions.size(), 2u);
    ASSERT_EQ(exposures.size(), 2u);
    EXPECT_EQ(impressions[0].Find("source")->value, services::AnalyticsParameter::Value("Kopi Nusantara"));
    EXPECT_EQ(impressions[1].Find("source")->value, services::AnalyticsParameter::Value(secondary.clientName));
    EXPECT_EQ(impressions[0].Find("medium")->value, services::AnalyticsParameter::Value("GamePlay"));
    EXPECT_EQ(impressions[0].Find("value")->value, services::AnalyticsParameter::Value(int64_t{1}));
    // The art showed from the start of the match to its result screen.
    const double seconds = std::get<double>(exposures[0].Find("value")->value);
    EXPECT_GT(seconds, Settings()->catchAttribut.baseGameAttribut.timeGameDuration);
    EXPECT_EQ(exposures[1].Find("value")->value, exposures[0].Find("value")->value);
}

} // namespace
} // namespace testing_support
