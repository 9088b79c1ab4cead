// Banners, interstitials and rewarded videos on the scripted ad SDK: events
// routed by ad-unit id, the retry budgets, the reload after a close and the
// rewarded window.
#include <gtest/gtest.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "tests/client/ads/AdsFixture.hpp"

namespace {

using services::AdCallKind;
using services::AdError;
using services::AdErrorCode;

// Each test sets the configuration and scripts the SDK's answers, creates or starts the manager,
// lets time pass with RunFor and then compares SDK call counts, ready flags and listener calls.
// Scripts and placement lists come before the request they are meant for, because starting the
// manager already requests the menu banner and the menu interstitial. The accessors fetch the
// format managers from the current AppLovinManager instance, so a test creates that first. The
// parameterized suites derive from this class and run one scenario over several limits, placements
// or timings.
class AdFormatsTest : public ads_test::AdsFixture {
protected:
    AppLovinBannerManager* Banners() { return AppLovinManager::Instance()->appLovinBanner.Get(); }
    AppLovinInterstitialManager* Interstitials() { return AppLovinManager::Instance()->appLovinInterstitial.Get(); }
    AppLovinRewardedVideoManager* Rewarded() { return AppLovinManager::Instance()->appLovinRewarded.Get(); }
};

// ---- Banners ----------------------------------------------------------------

TEST_F(AdFormatsTest, OneLoadedEventReadiesEveryBannerUnitOfThatId) {
    // Two placements share one id, so the SDK holds a single banner for two units and its one
    // loaded event has to reach both.
    DataCenter::adsPlacementId.adsPlacementBanner = {{"MainMenu", "ban-shared"}, {"IslandScene", "ban-shared"}};
    CreateManager()->InitAppLovinSDK();
    AppLovinBannerUnit* island = Banners()->GetAdsByPlacement(AdsBannerPlacement::IslandScene);
    // The start requests only the menu banner. The island unit never asks for one here, so its id
    // is looked up by hand to let the event match it.
    island->LookUpAdsId();
    int menuHeard = 0, islandHeard = 0;
    Banners()->GetAdsByPlacement(AdsBannerPlacement::MainMenu)->OnLoadedBannerAds.AddListener([&] { ++menuHeard; });
    island->OnLoadedBannerAds.AddListener([&] { ++islandHeard; });
    RunFor(1.0);
    // A single creation shows that the island unit became ready through the shared event and not
    // through a request of its own.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner, "ban-shared"), 1);
    EXPECT_TRUE(Banners()->IsBannerReady(AdsBannerPlacement::MainMenu));
    EXPECT_TRUE(Banners()->IsBannerReady(AdsBannerPlacement::IslandScene));
    EXPECT_EQ(menuHeard, 1);
    EXPECT_EQ(islandHeard, 1);
}

TEST_F(AdFormatsTest, ABannerIsShownOnlyOnceLoadedAndTheSceneChangeCallsHideItAndDropListeners) {
    CreateManager();
    AppLovinBannerUnit* menu = Banners()->GetAdsByPlacement(AdsBannerPlacement::MainMenu);
    // With the id already looked up, a missing id cannot be the reason why the next call sends
    // nothing.
    menu->LookUpAdsId();
    Banners()->ShowHideBannerAds(true, AdsBannerPlacement::MainMenu);
    // Shows and hides are summed because before the start even the fallback of hiding must not be
    // sent.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::ShowBanner) + Sdk().CallCount(AdCallKind::HideBanner), 0)
        << "nothing reaches the SDK before it has started";
    AppLovinManager::Instance()->InitAppLovinSDK();
    // After 0.3 s the SDK has started but the banner is still loading; the 0.6 s further down
    // complete the load.
    RunFor(0.3);
    Banners()->ShowHideBannerAds(true, AdsBannerPlacement::MainMenu);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::HideBanner, "ban-menu"), 1) << "not loaded yet: hidden instead";
    RunFor(0.6);
    Banners()->ShowHideBannerAds(true, AdsBannerPlacement::MainMenu);
    EXPECT_TRUE(Sdk().Banner("ban-menu")->visible);
    int heard = 0;
    // The listener is added after the real loaded event, so only the Invoke by hand below could
    // reach it, and RemoveAllBannerListener has to have dropped it by then.
    menu->OnLoadedBannerAds.AddListener([&] { ++heard; });
    Banners()->RemoveAllBannerListener();
    Banners()->HideAllBannerAds();
    EXPECT_FALSE(Sdk().Banner("ban-menu")->visible);
    menu->OnLoadedBannerAds.Invoke();
    EXPECT_EQ(heard, 0);
    // Hiding does not clear the loaded state, so this request creates no second banner.
    Banners()->LoadBannerAds(AdsBannerPlacement::MainMenu);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner, "ban-menu"), 1) << "a loaded banner stays loaded";
}

struct AdaptiveCase {
    AdsBannerPlacement placement;
    bool isBannerAdaptive;
    // Whether the "adaptive_banner" key is expected on the banner at all; when it is, its value
    // must be "false".
    bool parameterSet;
};

class BannerAdaptiveTest : public AdFormatsTest, public testing::WithParamInterface<AdaptiveCase> {};

// The parameter is written for SlotScene with isBannerAdaptive false and left out in the other
// combinations, so the SDK's own default applies there.
TEST_P(BannerAdaptiveTest, OnlyTheSlotSceneBannerIsToldNotToAdaptWhenTheConfigurationSaysSo) {
    const AdaptiveCase c = GetParam();
    DataCenter::sdkConfig.isBannerAdaptive = c.isBannerAdaptive;
    // The entry is named with ToString of the placement under test, so the lookup finds "ban-x"
    // whichever placement the row holds.
    DataCenter::adsPlacementId.adsPlacementBanner = {{std::string(ToString(c.placement)), "ban-x"}};
    StartedManager();
    // For MainMenu the start has already loaded "ban-x" and this call changes nothing; for the
    // other placements it creates the banner.
    Banners()->LoadBannerAds(c.placement);
    // An assertion, because the checks below dereference the banner.
    ASSERT_NE(Sdk().Banner("ban-x"), nullptr);
    EXPECT_EQ(Sdk().Banner("ban-x")->extraParameters.count("adaptive_banner") == 1, c.parameterSet);
    if (c.parameterSet) {
        // Read only when the key is expected, since at() throws for a missing key.
        EXPECT_EQ(Sdk().Banner("ban-x")->extraParameters.at("adaptive_banner"), "false");
    }
    EXPECT_EQ(Sdk().Banner("ban-x")->position, services::BannerPosition::BottomCenter);
}

// The first two rows differ only in the setting, which shows that it matters for SlotScene. The
// last two keep it false and change the placement, which shows that it is ignored elsewhere.
INSTANTIATE_TEST_SUITE_P(Placements, BannerAdaptiveTest,
                         testing::Values(AdaptiveCase{AdsBannerPlacement::SlotScene, false, true},
                                         AdaptiveCase{AdsBannerPlacement::SlotScene, true, false},
                                         AdaptiveCase{AdsBannerPlacement::MainMenu, false, false},
                                         AdaptiveCase{AdsBannerPlacement::IslandScene, false, false}));

// ---- Retry budgets ----------------------------------------------------------

class RetryBudgetTest : public AdFormatsTest, public testing::WithParamInterface<int> {};

// With a limit of 1 the banner is requested 2 times and the interstitial 3 times, each failure
// being reported to analytics. With a limit of 0 the banner is not retried, while the interstitial
// still gets a second attempt.
TEST_P(RetryBudgetTest, ABannerMakesOneAttemptPlusTheLimitAndAnInterstitialOneMore) {
    const int limit = GetParam();
    DataCenter::configVariable->retryAdsLimit = limit;
    // More failures are queued than attempts are allowed, 8 against at most 5 for a limit of 3, so
    // no attempt succeeds by running out of script. The number in the text later tells which
    // failure was passed on.
    for (int i = 0; i < limit + 5; ++i) {
        Sdk().ScriptLoadFailure("ban-menu", AdError{AdErrorCode::NoFill, "no fill " + std::to_string(i)});
        Sdk().ScriptLoadFailure("int-menu", AdError{AdErrorCode::NoFill, "no fill " + std::to_string(i)});
    }
    std::vector<std::string> failures;
    // Created without starting, so that the listener is in place before the first request can
    // fail.
    AppLovinManager* manager = CreateManager();
    manager->appLovinInterstitial->GetAdsByPlacement(AdsIntersitialPlacement::MainMenu)
        ->OnAdsFail.AddListener([&](const std::string& message) { failures.push_back(message); });
    manager->InitAppLovinSDK();
    // The time grows with the limit, 9 s for 0 and 18 s for 3, so that an attempt beyond the
    // budget would have time to show up in the counts.
    RunFor(3.0 * (limit + 3));
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner, "ban-menu"), 1 + limit);
    EXPECT_EQ(AdsErrors("BannerLoad"), 1 + limit) << "one report per failure";
    // The counter returns to 0 when the banner gives up, which is what leaves room for the fresh
    // request at the end.
    EXPECT_EQ(manager->appLovinBanner->GetAdsByPlacement(AdsBannerPlacement::MainMenu)->retryCount, 0) << "resting";
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-menu"), 2 + limit);
    EXPECT_EQ(AdsErrors("IntersitialLoad"), 2 + limit);
    // OnAdsFail is raised when the budget is used up, not for each failed attempt, unlike the
    // analytics reports counted above.
    ASSERT_EQ(failures.size(), 1u) << "given up once";
    // Numbering starts at 0 and the interstitial makes limit + 2 attempts, so the last failure
    // carries limit + 1: for a limit of 1 the text ends in "no fill 2".
    EXPECT_EQ(failures[0], "Error ads [NoFill] = no fill " + std::to_string(limit + 1)) << "the last failure's text";

    // The next request starts a fresh attempt.
    manager->appLovinBanner->LoadBannerAds(AdsBannerPlacement::MainMenu);
    // Counted straight after the call, before any retry can run, so exactly one creation is added.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::CreateBanner, "ban-menu"), 2 + limit);
}

INSTANTIATE_TEST_SUITE_P(Limits, RetryBudgetTest, testing::Values(0, 1, 3));

TEST_F(AdFormatsTest, TheBannerFailureReportNamesTheFormatIdAndError) {
    Sdk().ScriptLoadFailure("ban-menu", AdError{AdErrorCode::NetworkError, "offline"});
    // Without retries the banner fails once, which leaves exactly one event to examine; the
    // interstitial loads normally and reports nothing.
    DataCenter::configVariable->retryAdsLimit = 0;
    StartedManager();
    const auto events = services::Analytics::DefaultInstance().EventsNamed("ads_error_tracker");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(events[0].Find("ad_unit_id")->value), "ban-menu");
    EXPECT_EQ(std::get<std::string>(events[0].Find("message")->value), "Code: NetworkError, Message: offline");
}

// ---- Interstitial reload ----------------------------------------------------

TEST_F(AdFormatsTest, AClosedInterstitialIsNotReadyUntilTheReloadTwoSecondsLaterHasLoaded) {
    StartedManager();
    ASSERT_TRUE(Interstitials()->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu));
    // Times from the show: hidden at 0.5 s, checked at 0.6 s, no new load yet at 2.4 s, the reload
    // requested by 2.8 s and loaded by 3.4 s.
    Sdk().ScriptShow("int-menu", {.endAfterSeconds = 0.5});
    Interstitials()->ShowInterstitial(AdsIntersitialPlacement::MainMenu);
    // Showing does not clear the ready flag; the hidden event does.
    EXPECT_TRUE(Interstitials()->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu)) << "until the SDK reports it hidden";
    RunFor(0.6);
    EXPECT_FALSE(Interstitials()->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu));
    RunFor(1.8);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-menu"), 1) << "the reload waits 2 s";
    RunFor(0.4);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-menu"), 2);
    RunFor(0.6);
    EXPECT_TRUE(Interstitials()->IsInterstitialAdReady(AdsIntersitialPlacement::MainMenu));
    // A reload after a normal close leaves the retry counter at 0, so it takes nothing from the
    // budget for load failures.
    EXPECT_EQ(Interstitials()->GetAdsByPlacement(AdsIntersitialPlacement::MainMenu)->CurrentRetry(), 0);
    EXPECT_EQ(AdsErrors("IntersitialShow"), 0);
}

TEST_F(AdFormatsTest, AFailureWhileAReloadWaitsStartsNoSecondOne) {
    StartedManager();
    AppLovinInterstitialUnit* unit = Interstitials()->GetAdsByPlacement(AdsIntersitialPlacement::MainMenu);
    // The display fails 0.2 s after the show, and that failure schedules a reload just as a close
    // does.
    Sdk().ScriptShow("int-menu", {.displayError = AdError{AdErrorCode::DisplayFailed, "broken"}, .endAfterSeconds = 0.2});
    Interstitials()->ShowInterstitial(AdsIntersitialPlacement::MainMenu);
    RunFor(0.3);
    EXPECT_TRUE(unit->IsReloadWaiting());
    EXPECT_EQ(AdsErrors("IntersitialShow"), 1);
    // Called directly on the unit to place a load failure inside the wait. It is still reported to
    // analytics but must not schedule another reload.
    unit->OnLoadFailed(AdError{AdErrorCode::NoFill, "late"});  // another failure report meanwhile
    EXPECT_EQ(AdsErrors("IntersitialLoad"), 1);
    // Ends 2.8 s after the show, past the reload due at about 2.2 s, so a second one scheduled
    // along with it would be counted too.
    RunFor(2.5);
    // One load from the start and one reload.
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-menu"), 2) << "one reload, not two";
    EXPECT_FALSE(unit->IsReloadWaiting());
}

TEST_F(AdFormatsTest, BeforeTheStartNoPlacementIsReadyAndLoadsFailAtTheSdk) {
    CreateManager();
    AppLovinInterstitialUnit* post = Interstitials()->GetAdsByPlacement(AdsIntersitialPlacement::PostGame);
    Interstitials()->LoadInterstitial(AdsIntersitialPlacement::PostGame);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadInterstitial, "int-post"), 1) << "passed on before the start";
    RunFor(0.6);
    EXPECT_FALSE(post->IsAdsReady());
    // The unit's flag is forced on, so only the missing start can make the manager answer false.
    // Readiness needs both.
    post->SetAdsReady(true);
    EXPECT_FALSE(Interstitials()->IsInterstitialAdReady(AdsIntersitialPlacement::PostGame)) << "not before the start";
    Interstitials()->ShowInterstitial(AdsIntersitialPlacement::PostGame);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::ShowInterstitial), 0);
}

// ---- Rewarded videos --------------------------------------------------------

struct WindowCase {
    // Becomes the test's name suffix, so it must be unique within the suite and hold only letters,
    // digits or underscores.
    const char* name;
    services::AdShowScript script;
    // True when OnRewardedSuccess is expected; otherwise OnRewardedClose and one pop-up are.
    bool success;
};

class RewardedWindowTest : public AdFormatsTest, public testing::WithParamInterface<WindowCase> {
protected:
    // Holds copies of the texts, as the shower receives only a string_view.
    std::vector<std::string> popUps_;
};

// A reward may arrive after the video has closed, so the unit waits 2 s before deciding. It then
// raises either success or close, and the decision is final.
TEST_P(RewardedWindowTest, TheOutcomeIsToldTwoSecondsAfterTheVideoEnded) {
    const WindowCase& c = GetParam();
    AppLovinRewardedVideoUnit::SetPopUpShower([this](std::string_view m) { popUps_.emplace_back(m); });
    StartedManager();
    // The start requests no rewarded video, so this is the first load and the one requested after
    // the show makes two.
    Rewarded()->LoadRewardedAd(AdsRewardedVideoPlacement::Daily);
    RunFor(0.6);
    ASSERT_TRUE(Rewarded()->IsRewardedAdReady(AdsRewardedVideoPlacement::Daily));
    AppLovinRewardedVideoUnit* unit = Rewarded()->GetAdsByPlacement(AdsRewardedVideoPlacement::Daily);
    int success = 0, closed = 0;
    unit->OnRewardedSuccess.AddListener([&] { ++success; });
    unit->OnRewardedClose.AddListener([&] { ++closed; });
    Sdk().ScriptShow("rew-daily", c.script);
    Rewarded()->ShowRewardedAd(AdsRewardedVideoPlacement::Daily);
    // Stops 0.1 s short of the decision; the next 0.2 s step over it. For a video ending at 0.3 s
    // the checks fall at 2.2 s and 2.4 s, around the decision at 2.3 s.
    RunFor(c.script.endAfterSeconds + 1.9);
    EXPECT_EQ(success + closed, 0) << "not before the 2 s window has passed";
    RunFor(0.2);
    EXPECT_EQ(success, c.success ? 1 : 0);
    EXPECT_EQ(closed, c.success ? 0 : 1);
    if (c.success) {
        EXPECT_TRUE(popUps_.empty());
    } else {
        ASSERT_EQ(popUps_.size(), 1u);
        // A failed display passes the SDK's message on to the player, while a video closed without
        // a reward gets the fixed text about skipping.
        EXPECT_EQ(popUps_[0], c.script.displayError ? "Error occurred while loading ad: broken"
                                                    : "You will not receive a reward if you skip the ad.");
    }
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadRewarded, "rew-daily"), 2) << "the next video is requested";
    // Runs past the latest scripted reward, 3.0 s after the show, to prove that it cannot add a
    // success to the close already told.
    RunFor(3.0);
    EXPECT_EQ(success + closed, 1) << "a late reward changes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Timings, RewardedWindowTest,
    testing::Values(WindowCase{"RewardBeforeTheClose", {.endAfterSeconds = 0.6, .rewardAfterSeconds = 0.3}, true},
                    WindowCase{"RewardInsideTheWindow", {.endAfterSeconds = 0.3, .rewardAfterSeconds = 1.8}, true},
                    WindowCase{"RewardAfterTheWindow", {.endAfterSeconds = 0.3, .rewardAfterSeconds = 3.0}, false},
                    WindowCase{"NoReward", {.endAfterSeconds = 0.3}, false},
                    WindowCase{"DisplayFailureAfterTheReward",
                               {.displayError = AdError{AdErrorCode::DisplayFailed, "broken"},
                                .endAfterSeconds = 0.4,
                                .rewardAfterSeconds = 0.2},
                               true},
                    WindowCase{"DisplayFailure",
                               {.displayError = AdError{AdErrorCode::DisplayFailed, "broken"}, .endAfterSeconds = 0.2},
                               false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(AdFormatsTest, AFailedRewardedLoadIsToldAndNotRetriedAndANotReadyShowFiresNothing) {
    StartedManager();
    AppLovinRewardedVideoUnit* unit = Rewarded()->GetAdsByPlacement(AdsRewardedVideoPlacement::Slot);
    std::vector<std::string> failures;
    int other = 0;
    unit->OnRewardedFail.AddListener([&](const std::string& m) { failures.push_back(m); });
    unit->OnRewardedSuccess.AddListener([&] { ++other; });
    unit->OnRewardedClose.AddListener([&] { ++other; });
    // Only one failure is scripted, so a retry would show up as a second load call.
    Sdk().ScriptLoadFailure("rew-slot", AdError{AdErrorCode::NoFill, "nothing to show"});
    Rewarded()->LoadRewardedAd(AdsRewardedVideoPlacement::Slot);
    RunFor(5.0);
    // The listener gets the SDK's message as it is, without the "Error ads" prefix that the
    // interstitial adds.
    EXPECT_EQ(failures, std::vector<std::string>{"nothing to show"});
    EXPECT_EQ(AdsErrors("RewardedVideoLoad"), 1);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::LoadRewarded, "rew-slot"), 1) << "no reload";
    Rewarded()->ShowRewardedAd(AdsRewardedVideoPlacement::Slot);
    // Longer than the 2 s reward window, so a delayed success or close would have been heard.
    RunFor(3.0);
    EXPECT_EQ(Sdk().CallCount(AdCallKind::ShowRewarded), 0);
    EXPECT_EQ(other, 0);
}

TEST_F(AdFormatsTest, ResetAllListenerDropsTheListenersOfEveryRewardedEvent) {
    // No start is needed, because the events are raised by hand below.
    CreateManager();
    int heard = 0;
    // Two placements, to show that the reset reaches more than one unit.
    for (AdsRewardedVideoPlacement p : {AdsRewardedVideoPlacement::Daily, AdsRewardedVideoPlacement::Slot}) {
        AppLovinRewardedVideoUnit* unit = Rewarded()->GetAdsByPlacement(p);
        unit->OnRewardedLoaded.AddListener([&] { ++heard; });
        unit->OnRewardedSuccess.AddListener([&] { ++heard; });
        unit->OnRewardedClose.AddListener([&] { ++heard; });
        unit->OnRewardedFail.AddListener([&](const std::string&) { ++heard; });
    }
    Rewarded()->ResetAllListener();
    for (AdsRewardedVideoPlacement p : {AdsRewardedVideoPlacement::Daily, AdsRewardedVideoPlacement::Slot}) {
        AppLovinRewardedVideoUnit* unit = Rewarded()->GetAdsByPlacement(p);
        unit->OnRewardedLoaded.Invoke();
        unit->OnRewardedSuccess.Invoke();
        unit->OnRewardedClose.Invoke();
        unit->OnRewardedFail.Invoke("x");
    }
    EXPECT_EQ(heard, 0);
}

} // namespace
