/*
 * Exercises OfferWall through its callbacks. Status and show requests answer on a later frame, so
 * the tests issue calls, advance with Frames and then look at what was recorded. Failures are
 * scripted ahead of the call they hit, and a completed offer credits the user the catalogue was
 * shown for.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/OfferWall.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

class OfferWallTest : public testing_support::EngineTest {};

TEST_F(OfferWallTest, TheStatusAnswersOnALaterFrameAsSetOrWithTheScriptedError) {
    services::OfferWall sdk;
    std::vector<std::string> heard;
    auto onStatus = [&](const services::OfferWallStatus& s) {
        heard.push_back(std::string(s.isInitialized ? "init" : "not-init") +
                        (s.details ? (s.details->campaignsAvailable ? "+campaigns" : "+none") : "+no-details"));
    };
    auto onError = [&](const services::OfferWallError& e) { heard.push_back("error:" + e.message); };
    // Asked before any SetStatus, so this answer shows the default: initialized, with campaigns
    // available.
    sdk.GetStatus(onStatus, onError);
    EXPECT_TRUE(heard.empty());
    Frames(1);
    sdk.SetStatus({.isInitialized = false});
    sdk.GetStatus(onStatus, onError);
    Frames(1);
    sdk.SetStatus({.isInitialized = true, .details = services::OfferWallStatusDetails{false, {"NoFill"}}});
    sdk.GetStatus(onStatus, onError);
    // Two requests now wait in the same frame. The scripted failure hits only the one made after
    // it; the earlier one still reports the status.
    sdk.FailNextStatus("timeout");
    sdk.GetStatus(onStatus, onError);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"init+campaigns", "not-init+no-details", "init+none", "error:timeout"}));
}

TEST_F(OfferWallTest, ACompletedOfferCreditsThePlayerOfTheShownCatalogue) {
    services::OfferWall sdk;
    std::vector<std::pair<std::string, int>> credited;
    sdk.SetCrediting([&](const std::string& id, int amount) { credited.emplace_back(id, amount); });
    EXPECT_FALSE(sdk.CompleteOffer(5)) << "no catalogue shown yet";

    int shown = 0;
    std::string error;
    // The failure is used up by the next show, so the second one succeeds.
    sdk.FailNextShow("no network");
    sdk.ShowCatalogWithOptions({.userId = "P1"}, [&] { ++shown; }, [&](const services::OfferWallError& e) { error = e.message; });
    Frames(1);
    EXPECT_EQ(error, "no network");
    EXPECT_FALSE(sdk.IsCatalogShown());
    sdk.ShowCatalogWithOptions({.userId = "P1", .placement = "ShopPanel"}, [&] { ++shown; }, nullptr);
    Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(sdk.IsCatalogShown());
    EXPECT_EQ(sdk.LastOptions()->placement, "ShopPanel");
    EXPECT_TRUE(sdk.CompleteOffer(20));
    // An amount of 0 is refused and credits nothing, which leaves a single entry below.
    EXPECT_FALSE(sdk.CompleteOffer(0));
    EXPECT_EQ(credited, (std::vector<std::pair<std::string, int>>{{"P1", 20}}));
}

} // namespace
