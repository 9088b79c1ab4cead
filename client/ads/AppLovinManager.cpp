#include "client/ads/AppLovinManager.hpp"

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

engine::Handle<AppLovinManager> AppLovinManager::instance_;

AppLovinManager* AppLovinManager::Instance() {
    if (AppLovinManager* registered = instance_.Get(); registered && !registered->isDestroyPending()) return registered;
    if (auto* found = engine::GameObject::FindObjectOfType<AppLovinManager>()) {
        instance_ = found;
        return found;
    }
    engine::Log::Debug("AppLovinManager instance not found");
    return nullptr;
}

void AppLovinManager::InitAppLovinSDK() {
    if (isInitialized_) return;
    engine::Log::Info("AppLovinManager: the ad SDK is not part of this build; nothing started.");
}

void AppLovinManager::Awake() {
    AppLovinManager* registered = instance_.Get();
    if (registered && registered != this && !registered->isDestroyPending()) {
        engine::Log::Warning("AppLovinManager: another instance exists; destroying this one.");
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AppLovinManager::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

engine::Prefab AppLovinManager::Template() {
    return engine::Prefab("AppLovinManager", [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create("AppLovinManager", parent);
        auto* manager = root->AddComponent<AppLovinManager>();
        auto* bannerObject = engine::GameObject::Create("AppLovinBanner", root->transform());
        manager->appLovinBanner = bannerObject->AddComponent<AppLovinBannerManager>();
        for (AdsBannerPlacement placement :
             {AdsBannerPlacement::MainMenu, AdsBannerPlacement::SlotScene, AdsBannerPlacement::IslandScene}) {
            auto* unitObject = engine::GameObject::Create("Banner_" + std::string(ToString(placement)), bannerObject->transform());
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
        return root;
    });
}
