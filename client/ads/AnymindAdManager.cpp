/*
 * Takes the thumbnail screen name from the SDK configuration and drives the static bridge with it.
 * InitializeAnyManagerMaxAdSdk comes first, since it stores the name that the load and destroy
 * calls test before they reach the bridge. Library callbacks travel back through the bridge's
 * proxy to the handlers at the end, which write log lines.
 */
#include "client/ads/AnymindAdManager.hpp"

#include <exception>

#include "client/ads/AnyManagerMaxAdSdk.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

namespace {
constexpr const char* kPrefix = "[AnymindAdManager] ";
}

void AnymindAdManager::InitializeAnyManagerMaxAdSdk() {
    try {
        // The member is overwritten even by an empty name, so a repeated call follows the
        // configuration as it is now.
        screenName = DataCenter::sdkConfig.thumbnailAdScreenName;
        if (screenName.empty()) {
            engine::Log::Info(std::string(kPrefix) +
                              "Screen name for thumbnail ad is not set. Please check your SDK configuration.");
            return;
        }
        // The listener is registered before any load because the bridge copies the handle into the
        // proxy of each load. Passing a handle instead of a raw pointer lets callbacks lapse once
        // this component is gone.
        AnyManagerMaxAdSdk::SetThumbnailAdListener(engine::Handle<engine::Component>(this));
        AnyManagerMaxAdSdk::Initialize();
        AnyManagerMaxAdSdk::SetDebugMode(false);
        engine::Log::Info(std::string(kPrefix) + "SDK initialized for screen " + screenName);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kPrefix) + "Failed to initialize SDK: " + e.what());
    }
}

void AnymindAdManager::LoadThumbnailAd() {
    // The name starts out empty, so a load requested before initialisation also ends here.
    if (screenName.empty()) {
        engine::Log::Info(std::string(kPrefix) + "Screen name for thumbnail ad is not set. Cannot load ad.");
        return;
    }
    AnyManagerMaxAdSdk::LoadThumbnailAd(screenName);
}

void AnymindAdManager::DestroyThumbnailAd() {
    if (screenName.empty()) {
        engine::Log::Info(std::string(kPrefix) + "Screen name for thumbnail ad is not set. Cannot destroy ad.");
        return;
    }
    AnyManagerMaxAdSdk::DestroyThumbnailAd();
}

// The callbacks keep no ad state, so an error starts no reload from here.
void AnymindAdManager::OnAdLoaded() { engine::Log::Info(std::string(kPrefix) + "Thumbnail Ad Loaded"); }
void AnymindAdManager::OnAdError(const std::string& error) {
    engine::Log::Info(std::string(kPrefix) + "Thumbnail Ad Error: " + error);
}
void AnymindAdManager::OnAdClosed() { engine::Log::Info(std::string(kPrefix) + "Thumbnail Ad Closed"); }
void AnymindAdManager::OnAdClicked() { engine::Log::Info(std::string(kPrefix) + "Thumbnail Ad Clicked"); }
void AnymindAdManager::OnAdRevenuePaid() { engine::Log::Info(std::string(kPrefix) + "Thumbnail Ad Revenue Paid"); }
