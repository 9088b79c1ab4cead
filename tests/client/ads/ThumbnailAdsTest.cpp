// The thumbnail-ad manager and its bridge: set up once the ad SDK has started,
// loads and removals for the configured screen name, and a device without the
// vendor library.
#include <gtest/gtest.h>

#include "client/ads/AnyManagerMaxAdSdk.hpp"
#include "client/ads/AnymindAdManager.hpp"
#include "platform/services/ThumbnailAdLibrary.hpp"
#include "tests/client/ads/AdsFixture.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using Calls = std::vector<std::string>;

// Runs the thumbnail-ad manager behind a started AppLovinManager and compares what it asked of the
// vendor library with an exact, ordered list of recorded calls. The library is one shared default
// instance, so its list covers everything from start-up to the moment of the check. Each manager
// test fills DataCenter::sdkConfig, and scripts any failure, before StartedManager(), because
// start-up is when the screen name is taken over and the library is set up. Outcomes that leave no
// call behind are read from the log.
class ThumbnailAdsTest : public ads_test::AdsFixture {
protected:
    static services::ThumbnailAdLibrary& Library() { return services::ThumbnailAdLibrary::DefaultInstance(); }
};

TEST_F(ThumbnailAdsTest, TheStartedSdkSetsTheLibraryUpForTheScreenNameAndLoadsCallBack) {
    DataCenter::sdkConfig.thumbnailAdScreenName = "slot_machine";
    AppLovinManager* manager = StartedManager();
    AnymindAdManager* thumbnails = manager->anymindAdManager.Get();
    EXPECT_EQ(thumbnails->screenName, "slot_machine");
    EXPECT_EQ(Library().Calls(), (Calls{"initialize:com.zelto.game", "setDebugMode:false"}));
    testing_support::LogCapture log;
    // One error is scripted for two loads, so one load reports the failure and the other succeeds,
    // and a single test sees both callbacks.
    Library().ScriptLoadError("no inventory");
    thumbnails->LoadThumbnailAd();
    thumbnails->LoadThumbnailAd();
    // The log is read after a frame has run, which gives both load callbacks time to arrive.
    Step();
    EXPECT_TRUE(log.Contains("[AnymindAdManager] Thumbnail Ad Error: no inventory"));
    EXPECT_TRUE(log.Contains("[AnymindAdManager] Thumbnail Ad Loaded"));
    thumbnails->DestroyThumbnailAd();
    // The list is cumulative: the two start-up calls come first, and the load that failed is
    // recorded just like the one that succeeded.
    EXPECT_EQ(Library().Calls(), (Calls{"initialize:com.zelto.game", "setDebugMode:false", "loadThumbnailAd:slot_machine",
                                        "loadThumbnailAd:slot_machine", "destroyThumbnailAd"}));
}

TEST_F(ThumbnailAdsTest, WithoutAScreenNameTheFormatIsOffAndEveryCallOnlyLogs) {
    DataCenter::sdkConfig.thumbnailAdScreenName = "";
    testing_support::LogCapture log;
    AppLovinManager* manager = StartedManager();
    EXPECT_TRUE(log.Contains("[AnymindAdManager] Screen name for thumbnail ad is not set. Please check your SDK configuration."));
    manager->anymindAdManager->LoadThumbnailAd();
    manager->anymindAdManager->DestroyThumbnailAd();
    EXPECT_TRUE(log.Contains("[AnymindAdManager] Screen name for thumbnail ad is not set. Cannot load ad."));
    EXPECT_TRUE(log.Contains("[AnymindAdManager] Screen name for thumbnail ad is not set. Cannot destroy ad."));
    // Not even the start-up calls reached the library, so an empty name stops the set-up as well
    // as the later calls.
    EXPECT_TRUE(Library().Calls().empty());
}

TEST_F(ThumbnailAdsTest, AFailedAdStartLeavesTheScreenNameEmpty) {
    DataCenter::sdkConfig.thumbnailAdScreenName = "slot_machine";
    // The name is configured here, so an idle library can be put down to the failed start alone.
    // The script has to be in place before StartedManager() runs the start.
    Sdk().ScriptStart(false);
    AppLovinManager* manager = StartedManager();
    testing_support::LogCapture log;
    manager->anymindAdManager->LoadThumbnailAd();
    EXPECT_TRUE(log.Contains("Cannot load ad."));
    EXPECT_TRUE(Library().Calls().empty());
}

TEST_F(ThumbnailAdsTest, AMissingLibraryMakesEveryBridgeCallALoggedNoOpTriedAgainLater) {
    DataCenter::sdkConfig.thumbnailAdScreenName = "slot_machine";
    // Start-up already goes through the bridge, so the library has to be absent before the manager
    // is started.
    Library().SetPresent(false);
    testing_support::LogCapture log;
    AppLovinManager* manager = StartedManager();
    EXPECT_TRUE(log.Contains("[AnyManagerMaxAdSdk] Failed to initialize Android Java class: "));
    manager->anymindAdManager->LoadThumbnailAd();
    manager->anymindAdManager->DestroyThumbnailAd();
    EXPECT_FALSE(AnyManagerMaxAdSdk::IsBound());
    EXPECT_TRUE(Library().Calls().empty());
    // Start-up, the load and the removal each try to bind, which makes three. The check is a lower
    // bound because start-up may make more than one bridge call.
    EXPECT_GE(log.Count("Failed to initialize Android Java class"), 3) << "tried on every call";

    Library().SetPresent(true);  // installed meanwhile
    manager->anymindAdManager->LoadThumbnailAd();
    EXPECT_TRUE(AnyManagerMaxAdSdk::IsBound());
    // The late binding carries out the current call alone; the initialize and setDebugMode calls
    // missed at start-up are not replayed.
    EXPECT_EQ(Library().Calls(), Calls{"loadThumbnailAd:slot_machine"});
}

TEST_F(ThumbnailAdsTest, TheBridgeIsARunWideSingletonMadeOnDemand) {
    AnyManagerMaxAdSdk* bridge = AnyManagerMaxAdSdk::Instance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->gameObject()->name, "AnyManagerMaxAdSdk");
    EXPECT_EQ(AnyManagerMaxAdSdk::Instance(), bridge);
    // A handle is held instead of a raw pointer because the object is expected to be destroyed,
    // and IsValid() can still be asked afterwards.
    engine::Handle<engine::GameObject> copy(engine::GameObject::Create("Copy"));
    copy->AddComponent<AnyManagerMaxAdSdk>();
    Step();
    EXPECT_FALSE(copy.IsValid()) << "a later copy destroys itself";
    EXPECT_EQ(AnyManagerMaxAdSdk::Instance(), bridge);
}

} // namespace
