#include "client/ads/AppLovinRewardedVideoManager.hpp"

#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

void AppLovinRewardedVideoManager::Start() { CollectUnits(); }

void AppLovinRewardedVideoManager::CollectUnits() {
    if (collected_) return;
    collected_ = true;
    for (engine::Transform* child : transform()->children())
        if (auto* unit = child->gameObject()->GetComponent<AppLovinRewardedVideoUnit>()) _adUnits[unit->adsPlacement] = unit;
}

AppLovinRewardedVideoUnit* AppLovinRewardedVideoManager::GetAdsByPlacement(AdsRewardedVideoPlacement placement) {
    CollectUnits();
    auto it = _adUnits.find(placement);
    return it == _adUnits.end() ? nullptr : it->second.Get();
}

AppLovinRewardedVideoUnit* AppLovinRewardedVideoManager::UnitOrWarn(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = GetAdsByPlacement(placement);
    if (!unit) engine::Log::Warning("AppLovinRewardedVideoManager: no rewarded unit for " + std::string(ToString(placement)));
    return unit;
}

void AppLovinRewardedVideoManager::ResetAllListener() {
    CollectUnits();
    for (auto& [placement, unit] : _adUnits)
        if (unit) unit->RemoveAllListener();
}

void AppLovinRewardedVideoManager::LoadRewardedAd(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = UnitOrWarn(placement);
    if (unit && !unit->IsAdsReady()) unit->LoadAds();
}

bool AppLovinRewardedVideoManager::IsRewardedAdReady(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = UnitOrWarn(placement);
    AppLovinManager* manager = AppLovinManager::Instance();
    return unit && unit->IsAdsReady() && manager && manager->IsInitialized();
}

void AppLovinRewardedVideoManager::ShowRewardedAd(AdsRewardedVideoPlacement placement) {
    if (IsRewardedAdReady(placement)) GetAdsByPlacement(placement)->ShowAds();
}

template <class Fn> void AppLovinRewardedVideoManager::ForUnitsOf(const std::string& adUnitId, Fn fn) {
    CollectUnits();
    for (auto& [placement, unit] : _adUnits)
        if (unit && unit->AdsId() == adUnitId) fn(*unit);
}

void AppLovinRewardedVideoManager::SubscribeToRewardedEvents() {
    if (subscription_) return;
    engine::Handle<AppLovinRewardedVideoManager> self(this);
    using services::AdError;
    using services::AdInfo;
    services::AdEventHandlers handlers;
    handlers.onRewardedLoaded = [self](const std::string& id, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [](AppLovinRewardedVideoUnit& u) { u.OnLoaded(); });
    };
    handlers.onRewardedLoadFailed = [self](const std::string& id, const AdError& error) {
        if (self) self->ForUnitsOf(id, [&](AppLovinRewardedVideoUnit& u) { u.OnLoadFailed(error); });
    };
    handlers.onRewardedDisplayFailed = [self](const std::string& id, const AdError& error, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [&](AppLovinRewardedVideoUnit& u) { u.OnDisplayFailed(error); });
    };
    handlers.onRewardedReceivedReward = [self](const std::string& id, const services::AdReward&, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [](AppLovinRewardedVideoUnit& u) { u.OnRewardReceived(); });
    };
    handlers.onRewardedHidden = [self](const std::string& id, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [](AppLovinRewardedVideoUnit& u) { u.OnHidden(); });
    };
    subscription_ = services::AdMediation::DefaultInstance().Subscribe(std::move(handlers));
}

void AppLovinRewardedVideoManager::UnsubscribeFromRewardedEvents() {
    if (!subscription_) return;
    services::AdMediation::DefaultInstance().Unsubscribe(subscription_);
    subscription_ = 0;
}
