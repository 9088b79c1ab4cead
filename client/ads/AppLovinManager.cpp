/*
 * Controls the start of the ad SDK and the lifetime of the one registered service object. Awake
 * registers an instance or destroys a duplicate. InitAppLovinSDK starts the SDK, and its callback
 * OnSdkInitialized raises the flag that the ad formats check through IsInitialized, attaches their
 * events and makes the first requests. OnDestroy undoes this for the registered instance, and
 * Template builds the object tree from which the format managers take their units.
 */
#include "client/ads/AppLovinManager.hpp"

#include "client/ads/AnymindAdManager.hpp"
#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

engine::Handle<AppLovinManager> AppLovinManager::instance_;

AppLovinManager* AppLovinManager::Instance() {
    // A registered object already awaiting destruction is passed over, so the search below can
    // find and register a successor.
    if (AppLovinManager* registered = instance_.Get(); registered && !registered->isDestroyPending()) return registered;
    if (auto* found = engine::GameObject::FindObjectOfType<AppLovinManager>()) {
        instance_ = found;
        return found;
    }
    engine::Log::Debug("AppLovinManager instance not found");
    return nullptr;
}

void AppLovinManager::InitAppLovinSDK() {
    if (isInitialized_ || isStarting_) return;
    // Raised before Initialize, so that a callback arriving within that call can lower it without
    // being overwritten afterwards.
    isStarting_ = true;
    services::AdMediation& sdk = services::AdMediation::DefaultInstance();
    // The handler is dropped with this object: a destroyed manager hears nothing.
    engine::Handle<AppLovinManager> self(this);
    sdk.Initialize([self](bool success) {
        if (self) self->OnSdkInitialized(success);
    });
    sdk.SetCreativeDebuggerEnabled(false);
    sdk.SetVerboseLogging(false);
    engine::Log::Info("AppLovinManager: AppLovin SDK initialization started.");
}

void AppLovinManager::OnSdkInitialized(bool success) {
    isStarting_ = false;
    if (!success) {
        engine::Log::Info("AppLovinManager: AppLovin SDK failed to initialize.");
        return;
    }
    isInitialized_ = true;
    // Events are attached before the first loads: a result arriving earlier would reach no unit
    // and leave it marked as loading, which blocks its later loads.
    SubscribeAllEvents();
    if (appLovinBanner) appLovinBanner->LoadBannerAds(AdsBannerPlacement::MainMenu);
    if (appLovinInterstitial) appLovinInterstitial->LoadInterstitial(AdsIntersitialPlacement::MainMenu);
    if (anymindAdManager) anymindAdManager->InitializeAnyManagerMaxAdSdk();
}

void AppLovinManager::SubscribeAllEvents() {
    if (isSubscribed_) return;
    // The flag keeps the handlers from being attached twice; UnsubscribeAllEvents lowers it so
    // that a later subscribe works again.
    isSubscribed_ = true;
    if (appLovinBanner) appLovinBanner->SubscribeToBannerEvents();
    if (appLovinInterstitial) appLovinInterstitial->SubscribeToInterstitialEvents();
    if (appLovinRewarded) appLovinRewarded->SubscribeToRewardedEvents();
}

void AppLovinManager::UnsubscribeAllEvents() {
    isSubscribed_ = false;
    if (appLovinBanner) appLovinBanner->UnsubscribeFromBannerEvents();
    if (appLovinInterstitial) appLovinInterstitial->UnsubscribeFromInterstitialEvents();
    if (appLovinRewarded) appLovinRewarded->UnsubscribeFromRewardedEvents();
}

void AppLovinManager::Awake() {
    AppLovinManager* registered = instance_.Get();
    // Instance may have registered this very object before its Awake ran, hence the comparison
    // with this. A registered object awaiting destruction does not block the newcomer, which takes
    // its place; the old one's OnDestroy then finds itself unregistered and leaves the banners
    // alone.
    if (registered && registered != this && !registered->isDestroyPending()) {
        engine::Log::Warning("AppLovinManager: another instance exists; destroying this one.");
        engine::GameObject::Destroy(gameObject());
        // Leaves before registering, so the first instance stays the one that Instance hands out.
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AppLovinManager::OnDestroy() {
    // Banners are addressed by ad-unit id: a copy's clean-up would take the
    // live instance's banners away while its units still report them ready.
    if (instance_.Get() != this) return;
    instance_.Reset();
    // The ids come from the configured list rather than from the units, so this does not depend on
    // the child objects still being there. Entries with an empty id have no banner to destroy.
    for (const AdsPlacementId& entry : DataCenter::adsPlacementId.adsPlacementBanner)
        if (!entry.adsId.empty()) services::AdMediation::DefaultInstance().DestroyBanner(entry.adsId);
    UnsubscribeAllEvents();
}

engine::Prefab AppLovinManager::Template() {
    return engine::Prefab("AppLovinManager", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("AppLovinManager", parent);
        auto* manager = root->AddComponent<AppLovinManager>();
        auto* bannerObject = engine::GameObject::Create("AppLovinBanner", root->transform());
        manager->appLovinBanner = bannerObject->AddComponent<AppLovinBannerManager>();
        // Each unit hangs directly under its format manager, which collects from its direct
        // children. A new placement also needs an entry in this list, or GetAdsByPlacement finds
        // no unit for it.
        for (AdsBannerPlacement placement :
             {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene}) {
            auto* unitObject = engine::GameObject::Create("Banner_" + std::string(ToString(placement)), bannerObject->transform());
            // The placement has to be set here: a banner unit starts out as MainMenu, so without
            // this all three would stand for the same placement.
            unitObject->AddComponent<AppLovinBannerUnit>()->adsPlacement = placement;
        }
        auto* interstitialObject = engine::GameObject::Create("AppLovinInterstitial", root->transform());
        manager->appLovinInterstitial = interstitialObject->AddComponent<AppLovinInterstitialManager>();
        for (AdsIntersitialPlacement placement : {AdsIntersitialPlacement::MainMenu, AdsIntersitialPlacement::PostGame,
                                                  AdsIntersitialPlacement::IslandScene, AdsIntersitialPlacement::Campaign}) {
            auto* unitObject =
                engine::GameObject::Create("Interstitial_" + std::string(ToString(placement)), interstitialObject->transform());
            unitObject->AddComponent<AppLovinInterstitialUnit>()->adsPlacement = placement;
        }
        auto* rewardedObject = engine::GameObject::Create("AppLovinRewarded", root->transform());
        manager->appLovinRewarded = rewardedObject->AddComponent<AppLovinRewardedVideoManager>();
        for (AdsRewardedVideoPlacement placement : {AdsRewardedVideoPlacement::Daily, AdsRewardedVideoPlacement::Slot}) {
            auto* unitObject =
                engine::GameObject::Create("Rewarded_" + std::string(ToString(placement)), rewardedObject->transform());
            unitObject->AddComponent<AppLovinRewardedVideoUnit>()->adsPlacement = placement;
        }
        auto* anymindObject = engine::GameObject::Create("AnymindAdManager", root->transform());
        manager->anymindAdManager = anymindObject->AddComponent<AnymindAdManager>();
        return root;
    });
}
