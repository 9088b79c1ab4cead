#include "client/ads/AppLovinBannerManager.hpp"

#include "client/ads/AppLovinBannerUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

void AppLovinBannerManager::Start() { CollectUnits(); }

void AppLovinBannerManager::CollectUnits() {
    if (collected_) return;
    collected_ = true;
    for (engine::Transform* child : transform()->children())
        if (auto* unit = child->gameObject()->GetComponent<AppLovinBannerUnit>()) _adsUnits[unit->adsPlacement] = unit;
}

AppLovinBannerUnit* AppLovinBannerManager::GetAdsByPlacement(AdsBannerPlacement placement) {
    CollectUnits();
    auto it = _adsUnits.find(placement);
    return it == _adsUnits.end() ? nullptr : it->second.Get();
}

AppLovinBannerUnit* AppLovinBannerManager::UnitOrWarn(AdsBannerPlacement placement) {
    AppLovinBannerUnit* unit = GetAdsByPlacement(placement);
    if (!unit) engine::Log::Warning("AppLovinBannerManager: no banner unit for " + std::string(ToString(placement)));
    return unit;
}

bool AppLovinBannerManager::IsBannerReady(AdsBannerPlacement placement) {
    AppLovinBannerUnit* unit = UnitOrWarn(placement);
    return unit && unit->IsBannerReady();
}

void AppLovinBannerManager::LoadBannerAds(AdsBannerPlacement placement) {
    if (AppLovinBannerUnit* unit = UnitOrWarn(placement)) unit->LoadBanner();
}

void AppLovinBannerManager::ShowHideBannerAds(bool isShowBanner, AdsBannerPlacement placement) {
    if (AppLovinBannerUnit* unit = UnitOrWarn(placement)) unit->ShowHideBanner(isShowBanner);
}

void AppLovinBannerManager::RemoveAllBannerListener() {
    CollectUnits();
    for (auto& [placement, unit] : _adsUnits)
        if (unit) unit->OnLoadedBannerAds.RemoveAllListeners();
}

void AppLovinBannerManager::HideAllBannerAds() {
    CollectUnits();
    for (auto& [placement, unit] : _adsUnits)
        if (unit) unit->ShowHideBanner(false);
}

void AppLovinBannerManager::SubscribeToBannerEvents() {
    if (subscription_) return;
    engine::Handle<AppLovinBannerManager> self(this);
    services::AdEventHandlers handlers;
    handlers.onBannerLoaded = [self](const std::string& id, const services::AdInfo&) {
        if (self) self->OnBannerLoaded(id);
    };
    handlers.onBannerLoadFailed = [self](const std::string& id, const services::AdError& error) {
        if (self) self->OnBannerLoadFailed(id, error);
    };
    subscription_ = services::AdMediation::DefaultInstance().Subscribe(std::move(handlers));
}

void AppLovinBannerManager::UnsubscribeFromBannerEvents() {
    if (!subscription_) return;
    services::AdMediation::DefaultInstance().Unsubscribe(subscription_);
    subscription_ = 0;
}

void AppLovinBannerManager::OnBannerLoaded(const std::string& adUnitId) {
    CollectUnits();
    for (auto& [placement, unit] : _adsUnits)
        if (unit && unit->AdsId() == adUnitId) unit->OnLoaded();
}

void AppLovinBannerManager::OnBannerLoadFailed(const std::string& adUnitId, const services::AdError& error) {
    CollectUnits();
    for (auto& [placement, unit] : _adsUnits)
        if (unit && unit->AdsId() == adUnitId) unit->OnLoadFailed(error);
}
