// The ad service object on the scripted ad SDK: the start and its retry, the
// clean-up of the registered instance only, and the ad-unit lookup.
#include <gtest/gtest.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "tests/client/ads/AdsFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using services::AdCallKind;

// These tests follow the manager from its start to its destruction and check what it leaves behind
// in the SDK. A start answers later, so each test calls InitAppLovinSDK and then runs time; a
// success subscribes the three formats and requests the menu banner and interstitial, a failure
// does neither. Only the registered instance may undo this when it is destroyed. The lookup suite
// checks how a unit finds its id in the configured lists.
class AppLovinServiceTest : public ads_test::AdsFixture {};

TEST_F(AppLovinServiceTest, AFailedStartIsOnlyLoggedAndTheNextCallStartsAgain) {
    AppLovinManager* manager = CreateManager();
    testing_support::LogCapture log;
    // Applies to the next start only; the second one below succeeds without a new script.
    Sdk().ScriptStart(false);
    manager->InitAppLovinSDK();
    EXPECT_TRUE(log.Contains("AppLovinManager: AppLovin SDK initialization started."));
    EXPECT_FALSE(Sdk().IsCreativeDebuggerEnabled());
    EXPECT_FALSE(Sdk().IsVerboseLogging());
    RunFor(0.5);
    EXPECT_TRUE(log.Contains("AppLovinManager: AppLovin SDK failed to initialize."));
    EXPECT_FALSE(manager->IsInitialized());
    // Subscribing waits for a successful start, so a failed one leaves nothing that the retry
    // could double.
    EXPECT_EQ(Sdk().SubscriberCount(), 0);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner), 0) << "nothing requested after a failed start";

    manager->InitAppLovinSDK();
    // The failed start and the one under way make two Initialize calls; this call must not add a
    // third.
    manager->InitAppLovinSDK();  // while that start is under way: nothing
    EXPECT_EQ(Sdk().CallCount(AdCallKind::Initialize), 2);
    // Enough for the start to answer and the first requests to go out, but the ads are ready only
    // after the further 0.6 s.
    RunFor(0.3);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner, "ban-menu"), 1) << "the menu banner, without a further call";
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-menu"), 1) << "and the menu interstitial";
    manager->InitAppLovinSDK();
    EXPECT_EQ(Sdk().CallCount(AdCallKind::Initialize), 2) << "started: nothing";
    RunFor(0.6);
    EXPECT_TRUE(manager->appLovinBanner->IsBannerReady(AdsBannerPlacement::MainMenu));
    EXPECT_TRUE(manager->appLovinInterstitial->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu));
}

TEST_F(AppLovinServiceTest, TheEventsAreSubscribedOnceHoweverManyStartsSucceed) {
    AppLovinManager* manager = StartedManager();
    // Kept as the baseline for the comparison after the second start.
    const int subscribers = Sdk().SubscriberCount();
    EXPECT_EQ(subscribers, 3) << "banner, interstitial and rewarded";
    // Another successful start of the same SDK (the login scene and the menu both ask).
    Sdk().Initialize(nullptr);
    manager->InitAppLovinSDK();
    RunFor(0.5);
    EXPECT_EQ(Sdk().SubscriberCount(), subscribers);
}

TEST_F(AppLovinServiceTest, ACopyThatDestroysItselfLeavesTheLiveBannersAndEvents) {
    AppLovinManager* manager = StartedManager();
    ASSERT_NE(Sdk().Banner("ban-menu"), nullptr);
    // The handle tells when the object is gone, which a plain pointer could not. The second
    // instance destroys itself because one is already registered.
    engine::Handle<engine::GameObject> copy(AppLovinManager::Template().Instantiate());
    Step();
    EXPECT_FALSE(copy.IsValid());
    // The copy runs its clean-up as well, so this fails if that clean-up does not check which
    // instance is registered.
    EXPECT_NE(Sdk().Banner("ban-menu"), nullptr) << "the live banner is kept";
    EXPECT_EQ(Sdk().SubscriberCount(), 3);
    EXPECT_TRUE(manager->appLovinBanner->IsBannerReady(AdsBannerPlacement::MainMenu));

    engine::GameObject::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(Sdk().Banner("ban-menu"), nullptr) << "the registered instance destroys the configured banners";
    // "ban-slot" was never requested, yet it is destroyed: the clean-up goes through the
    // configured banner ids, not through the banners created.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::DestroyBanner, "ban-slot"), 1);
    EXPECT_EQ(Sdk().SubscriberCount(), 0);
}

TEST_F(AppLovinServiceTest, AManagerDestroyedDuringItsStartHearsNothing) {
    AppLovinManager* manager = CreateManager();
    manager->InitAppLovinSDK();
    // Destroyed before the SDK has answered; the time run next lets that answer arrive with no
    // manager left to act on it.
    engine::GameObject::Destroy(manager->gameObject());
    RunFor(0.5);
    EXPECT_EQ(Sdk().SubscriberCount(), 0);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner), 0);
}

struct LookupCase {
    const char* name;
    std::vector<AdsPlacementId> list;
    // Empty when no entry matches, in which case the unit must also never become ready.
    std::string expected;
};

class AdUnitLookupTest : public ads_test::AdsFixture, public testing::WithParamInterface<LookupCase> {};

// The match is case-sensitive and takes spaces into account, and of two equal names the earlier
// entry wins.
TEST_P(AdUnitLookupTest, EachFormatTakesTheFirstEntryOfItsExactPlacementName) {
    const LookupCase& c = GetParam();
    DataCenter::adsPlacementId.adsPlacementBanner = c.list;
    DataCenter::adsPlacementId.adsPlacementIntersitial = c.list;
    // The rows are written for MainMenu. The interstitial and rewarded lists get that name
    // replaced by the placement each of them is tested with, so one row serves all three formats.
    for (auto& entry : DataCenter::adsPlacementId.adsPlacementIntersitial)
        if (entry.placement == "MainMenu") entry.placement = "PostGame";
    DataCenter::adsPlacementId.adsPlacementRewardedVideo = c.list;
    for (auto& entry : DataCenter::adsPlacementId.adsPlacementRewardedVideo)
        if (entry.placement == "MainMenu") entry.placement = "Slot";
    AppLovinManager* manager = StartedManager();
    AppLovinBannerUnit* banner = manager->appLovinBanner->GetAdsByPlacement(AdsBannerPlacement::MainMenu);
    AppLovinInterstitialUnit* interstitial = manager->appLovinInterstitial->GetAdsByPlacement(AdsIntersitialPlacement::PostGame);
    AppLovinRewardedVideoUnit* rewarded = manager->appLovinRewarded->GetAdsByPlacement(AdsRewardedVideoPlacement::Slot);
    // The start requests neither of these two placements, so they are loaded by hand; the banner
    // was already requested by the start.
    interstitial->LoadInterstitial();
    rewarded->LoadAds();
    EXPECT_EQ(banner->AdsId(), c.expected);
    EXPECT_EQ(interstitial->AdsId(), c.expected);
    EXPECT_EQ(rewarded->AdsId(), c.expected);
    RunFor(1.0);
    // An id and readiness go together: with no id found, the load requested above never completes.
    const bool found = !c.expected.empty();
    EXPECT_EQ(banner->IsBannerReady(), found) << "a placement without an id never loads";
    EXPECT_EQ(manager->appLovinInterstitial->IsInterstitialAdReady(AdsIntersitialPlacement::PostGame), found);
    EXPECT_EQ(manager->appLovinRewarded->IsRewardedAdReady(AdsRewardedVideoPlacement::Slot), found);
}

// In "Exact" the entry for another placement is passed over and "first" is taken before "second".
// In "CaseDiffers" one name is in lower case and the other ends in a space, so neither matches and
// the id stays empty.
INSTANTIATE_TEST_SUITE_P(
    Names, AdUnitLookupTest,
    testing::Values(LookupCase{"Exact", {{"SlotScene", "x"}, {"MainMenu", "first"}, {"MainMenu", "second"}}, "first"},
                    LookupCase{"CaseDiffers", {{"mainmenu", "x"}, {"MainMenu ", "y"}}, ""},
                    LookupCase{"AbsentList", {}, ""},
                    LookupCase{"NoEntry", {{"IslandScene", "z"}}, ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

} // namespace
