// The local ad-mediation SDK and thumbnail-ad library: answers on later frames
// after their delays, scripted failures and showings per ad-unit id, banners
// by id, and the library that can be missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/services/AdMediation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/services/ThumbnailAdLibrary.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using services::AdError;
using services::AdErrorCode;
using services::AdMediation;

// Each test gets its own SDK with one handler already subscribed, so events_ collects answers from
// the first call on. A test that resets the SDK and still wants events must subscribe again,
// because the reset drops the handlers too.
class AdMediationTest : public testing_support::EngineTest {
protected:
    AdMediationTest() {
        AdEventsInto(events_);
    }
    // Every event as "<kind>:<id>", in order.
    void AdEventsInto(std::vector<std::string>& out) {
        // The handlers keep a reference to out, so the vector has to outlive the subscription or
        // be unsubscribed first.
        services::AdEventHandlers h;
        // One generic lambda fits the different handler signatures: it takes the ad-unit id and
        // ignores whatever follows. A failed load of r1 is therefore kept as "rewardedFailed:r1",
        // without its reason.
        auto add = [&out](std::string kind) { return [&out, kind](const std::string& id, auto&&...) { out.push_back(kind + ":" + id); }; };
        h.onBannerLoaded = add("bannerLoaded");
        h.onBannerLoadFailed = add("bannerFailed");
        h.onInterstitialLoaded = add("interLoaded");
        h.onInterstitialLoadFailed = add("interFailed");
        h.onInterstitialDisplayFailed = add("interDisplayFailed");
        h.onInterstitialHidden = add("interHidden");
        h.onRewardedLoaded = add("rewardedLoaded");
        h.onRewardedLoadFailed = add("rewardedFailed");
        h.onRewardedDisplayFailed = add("rewardedDisplayFailed");
        h.onRewardedReceivedReward = add("reward");
        h.onRewardedHidden = add("rewardedHidden");
        sdk_.Subscribe(std::move(h));
    }
    void Start() {
        sdk_.Initialize(nullptr);
        // This outlasts the start delay, so a load made after Start() is timed from its own call
        // and not from the end of the start.
        RunFor(0.3);
    }
    void RunFor(double seconds) {
        // Each Step counts as a sixtieth of a second, so 0.3 seconds is about 18 frames. Checks
        // need a margin of a frame or more around a deadline.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Step();
    }

    AdMediation sdk_;
    std::vector<std::string> events_;
};

TEST_F(AdMediationTest, AStartAnswersAfterItsDelayAndAScriptedFailureLeavesItUnstarted) {
    std::vector<bool> answers;
    // The script covers a single start: the second Initialize below succeeds without another one.
    sdk_.ScriptStart(false);
    sdk_.Initialize([&](bool ok) { answers.push_back(ok); });
    Step();
    EXPECT_TRUE(answers.empty()) << "not inside the call nor on the next frame";
    RunFor(0.3);
    ASSERT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(sdk_.IsInitialized());
    sdk_.Initialize([&](bool ok) { answers.push_back(ok); });
    RunFor(0.3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(sdk_.IsInitialized());
    // Failed starts count as calls too.
    EXPECT_EQ(sdk_.CallCount(services::AdCallKind::Initialize), 2);
}

TEST_F(AdMediationTest, LoadsSucceedAfterADelayFailBeforeTheStartAndFailAsScripted) {
    sdk_.LoadInterstitial("i1");
    RunFor(0.6);
    EXPECT_EQ(events_, std::vector<std::string>{"interFailed:i1"}) << "before the start";
    events_.clear();
    Start();
    // The failure is tied to the id, so i1, loaded alongside it, still succeeds.
    sdk_.ScriptLoadFailure("r1", AdError{AdErrorCode::NoFill, "no fill"});
    sdk_.LoadInterstitial("i1");
    sdk_.LoadRewardedAd("r1");
    RunFor(0.3);
    EXPECT_TRUE(events_.empty()) << "half a second passes first";
    RunFor(0.3);
    EXPECT_EQ(events_, (std::vector<std::string>{"interLoaded:i1", "rewardedFailed:r1"}));
    EXPECT_TRUE(sdk_.IsLoaded("i1"));
    EXPECT_FALSE(sdk_.IsLoaded("r1"));
}

// The half second of a load counts from the end of the start. Counted from the call, it would be
// over at 0.5 and the check at 0.6 would find an event; instead the answer comes between 0.6 and
// 0.9.
TEST_F(AdMediationTest, ALoadAskedForWhileTheStartRunsWaitsForItsOutcome) {
    // The start succeeds: the load follows it, half a second later.
    sdk_.Initialize(nullptr);
    sdk_.LoadRewardedAd("r1");
    RunFor(0.6);
    EXPECT_TRUE(events_.empty()) << "not failed as unstarted";
    RunFor(0.3);
    EXPECT_EQ(events_, std::vector<std::string>{"rewardedLoaded:r1"});

    // The start fails: the waiting load fails as unstarted.
    sdk_.ResetForTests();
    events_.clear();
    // The reset removed the fixture's handler, so it is subscribed anew. Were the old one still
    // there, the failure would be recorded twice.
    AdEventsInto(events_);
    sdk_.ScriptStart(false);
    sdk_.Initialize(nullptr);
    sdk_.LoadRewardedAd("r1");
    RunFor(1.0);
    EXPECT_EQ(events_, std::vector<std::string>{"rewardedFailed:r1"});
    EXPECT_FALSE(sdk_.IsLoaded("r1"));
}

TEST_F(AdMediationTest, AnUnscriptedRewardedVideoRewardsThenClosesAndAnUnloadedShowFailsToDisplay) {
    Start();
    sdk_.LoadRewardedAd("r1");
    RunFor(0.6);
    events_.clear();
    sdk_.ShowRewardedAd("r1");
    // With no script the whole showing, reward first and close second, fits within 1.1 seconds.
    RunFor(1.1);
    EXPECT_EQ(events_, (std::vector<std::string>{"reward:r1", "rewardedHidden:r1"}));
    EXPECT_FALSE(sdk_.IsLoaded("r1")) << "shown once";
    events_.clear();
    sdk_.ShowInterstitial("never-loaded");
    RunFor(0.1);
    EXPECT_EQ(events_, std::vector<std::string>{"interDisplayFailed:never-loaded"});
}

TEST_F(AdMediationTest, AScriptedShowingSetsTheRewardAndTheEndApart) {
    Start();
    sdk_.LoadRewardedAd("r1");
    RunFor(0.6);
    events_.clear();
    // Both times count from the show. At 1.0 only the end at 0.5 has passed; at 1.6 the reward at
    // 1.5 has come as well, after the ad is already hidden.
    sdk_.ScriptShow("r1", {.endAfterSeconds = 0.5, .rewardAfterSeconds = 1.5});
    sdk_.ShowRewardedAd("r1");
    RunFor(1.0);
    EXPECT_EQ(events_, std::vector<std::string>{"rewardedHidden:r1"});
    RunFor(0.6);
    EXPECT_EQ(events_, (std::vector<std::string>{"rewardedHidden:r1", "reward:r1"})) << "the reward may come late";
    events_.clear();
    // The first showing used up the loaded ad, so it must be loaded again before the next one.
    sdk_.LoadRewardedAd("r1");
    RunFor(0.6);
    events_.clear();
    // A display error replaces the whole showing: although the end time of 0.2 has passed by 0.3,
    // neither a hidden event nor a reward follows.
    sdk_.ScriptShow("r1", {.displayError = AdError{AdErrorCode::DisplayFailed, "broken"}, .endAfterSeconds = 0.2});
    sdk_.ShowRewardedAd("r1");
    RunFor(0.3);
    EXPECT_EQ(events_, std::vector<std::string>{"rewardedDisplayFailed:r1"});
}

TEST_F(AdMediationTest, BannersAreHeldByIdWithTheirExtraParameters) {
    Start();
    // The parameter is set before the banner exists, so it has to be kept by id until CreateBanner
    // picks it up.
    sdk_.SetBannerExtraParameter("b1", "adaptive_banner", "false");
    sdk_.CreateBanner("b1", services::BannerPosition::BottomCenter);
    ASSERT_NE(sdk_.Banner("b1"), nullptr);
    EXPECT_EQ(sdk_.Banner("b1")->extraParameters.at("adaptive_banner"), "false");
    EXPECT_FALSE(sdk_.Banner("b1")->visible) << "created hidden";
    RunFor(0.6);
    EXPECT_EQ(events_, std::vector<std::string>{"bannerLoaded:b1"});
    sdk_.ShowBanner("b1");
    EXPECT_TRUE(sdk_.Banner("b1")->visible);
    sdk_.HideBanner("b1");
    EXPECT_FALSE(sdk_.Banner("b1")->visible);
    sdk_.DestroyBanner("b1");
    EXPECT_EQ(sdk_.Banner("b1"), nullptr);
    sdk_.ShowBanner("b1");  // no banner: nothing to show
    EXPECT_EQ(sdk_.Banner("b1"), nullptr);
}

TEST_F(AdMediationTest, AnUnsubscribedHandlerHearsNothingAndAResetDropsAnswersInFlight) {
    std::vector<std::string> other;
    AdEventsInto(other);
    Start();
    // Subscriptions are numbered from 1 in order: the fixture's is 1 and the one made in this test
    // is 2. Only events_ hears the load of i1.
    sdk_.Unsubscribe(2);
    sdk_.LoadInterstitial("i1");
    RunFor(0.6);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_TRUE(other.empty());
    sdk_.LoadInterstitial("i2");
    // The load of i2 is still waiting out its half second here, so its answer is dropped and the
    // event count stays at 1.
    sdk_.ResetForTests();
    RunFor(0.6);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_FALSE(sdk_.IsInitialized());
}

TEST_F(AdMediationTest, WithPlaceholderPanelsAShownAdWaitsForItsCloseButtonAndBannersAreDrawn) {
    sdk_.UsePlaceholderPanels(true);
    Start();
    sdk_.LoadRewardedAd("r1");
    RunFor(0.6);
    events_.clear();
    sdk_.ShowRewardedAd("r1");
    // Three seconds is well past the 1.1 in which an ad without a panel has closed, so only the
    // button can end this showing.
    RunFor(3.0);
    EXPECT_EQ(events_, std::vector<std::string>{"reward:r1"}) << "open until the player closes it";
    engine::GameObject* close = engine::GameObject::Find("AdPlaceholder/BtnCloseAd");
    ASSERT_NE(close, nullptr);
    close->GetComponent<ui::Button>()->onClick.Invoke();
    // The hidden event and the removal of the panel are checked after two frames, not right after
    // the click.
    Step();
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"reward:r1", "rewardedHidden:r1"}));
    EXPECT_EQ(engine::GameObject::Find("AdPlaceholder"), nullptr);

    sdk_.CreateBanner("b1", services::BannerPosition::BottomCenter);
    RunFor(0.6);
    sdk_.ShowBanner("b1");
    EXPECT_NE(engine::GameObject::Find("AdBanner_b1/Strip"), nullptr);
    sdk_.HideBanner("b1");
    Step();
    EXPECT_EQ(engine::GameObject::Find("AdBanner_b1"), nullptr);
}

// Keeps the callbacks in order as short words, with the error text appended, so a test can compare
// the whole sequence at once.
class RecordingThumbnailListener : public services::ThumbnailAdListener {
public:
    void OnAdLoaded() override { heard.push_back("loaded"); }
    void OnAdError(const std::string& error) override { heard.push_back("error:" + error); }
    void OnAdClosed() override { heard.push_back("closed"); }
    void OnAdClicked() override { heard.push_back("clicked"); }
    void OnAdRevenuePaid() override { heard.push_back("revenue"); }
    std::vector<std::string> heard;
};

TEST_F(AdMediationTest, TheThumbnailLibraryRecordsItsCallsAnswersLoadsAndCanBeMissing) {
    services::ThumbnailAdLibrary& library = services::ThumbnailAdLibrary::DefaultInstance();
    // The instance is shared by the whole process, so the test resets it at both ends to keep
    // calls and scripts from leaking between tests.
    library.ResetForTests();
    auto listener = std::make_shared<RecordingThumbnailListener>();
    // The scripted error serves one load only: the first of the two fails and the second succeeds,
    // both answered in the same Step.
    library.ScriptLoadError("no ad");
    // The handler found here leads to the same library, as both loads end up in one call list.
    services::ThumbnailAdLibrary::FindHandlerClass().LoadThumbnailAd("slot", listener);
    library.LoadThumbnailAd("slot", listener);
    EXPECT_TRUE(listener->heard.empty()) << "answers come on a later frame";
    Step();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"error:no ad", "loaded"}));
    library.DestroyThumbnailAd();
    EXPECT_EQ(library.Calls(), (std::vector<std::string>{"loadThumbnailAd:slot", "loadThumbnailAd:slot", "destroyThumbnailAd"}));
    library.SetPresent(false);
    EXPECT_THROW(services::ThumbnailAdLibrary::FindHandlerClass(), std::runtime_error);
    library.ResetForTests();
}

} // namespace
