#include "client/ads/AppLovinInterstitialManager.hpp"

#include <algorithm>

#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/AdMediation.hpp"

namespace {
bool SdkStarted() {
    AppLovinManager* manager = AppLovinManager::Instance();
    return manager && manager->IsInitialized();
}
} // namespace

void AppLovinInterstitialManager::Start() { CollectUnits(); }

void AppLovinInterstitialManager::CollectUnits() {
    if (collected_) return;
    collected_ = true;
    for (engine::Transform* child : transform()->children())
        if (auto* unit = child->gameObject()->GetComponent<AppLovinInterstitialUnit>()) _adsUnits[unit->adsPlacement] = unit;
}

AppLovinInterstitialUnit* AppLovinInterstitialManager::GetAdsByPlacement(AdsIntersitialPlacement placement) {
    CollectUnits();
    auto it = _adsUnits.find(placement);
    return it == _adsUnits.end() ? nullptr : it->second.Get();
}

bool AppLovinInterstitialManager::IsInterstitialAdReady(AdsIntersitialPlacement placement) {
    AppLovinInterstitialUnit* unit = GetAdsByPlacement(placement);
    return unit && unit->IsAdsReady() && SdkStarted();
}

void AppLovinInterstitialManager::LoadInterstitial(AdsIntersitialPlacement placement) {
    Record(InterstitialRequestKind::Load, placement);
    AppLovinInterstitialUnit* unit = GetAdsByPlacement(placement);
    if (!unit) {
        engine::Log::Warning("AppLovinInterstitialManager: no interstitial unit for " + std::string(ToString(placement)));
        return;
    }
    // Passed on before the start too: the SDK answers such a load with a failure.
    if (!unit->IsAdsReady()) unit->LoadInterstitial();
}

void AppLovinInterstitialManager::ShowInterstitial(AdsIntersitialPlacement placement) {
    Record(InterstitialRequestKind::Show, placement);
    if (!IsInterstitialAdReady(placement)) return;
    GetAdsByPlacement(placement)->ShowIntersitial();
}

template <class Fn> void AppLovinInterstitialManager::ForUnitsOf(const std::string& adUnitId, Fn fn) {
    CollectUnits();
    for (auto& [placement, unit] : _adsUnits)
        if (unit && unit->AdsId() == adUnitId) fn(*unit);
}

void AppLovinInterstitialManager::SubscribeToInterstitialEvents() {
    if (subscription_) return;
    engine::Handle<AppLovinInterstitialManager> self(this);
    using services::AdError;
    using services::AdInfo;
    services::AdEventHandlers handlers;
    handlers.onInterstitialLoaded = [self](const std::string& id, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [](AppLovinInterstitialUnit& u) { u.OnLoaded(); });
    };
    handlers.onInterstitialLoadFailed = [self](const std::string& id, const AdError& error) {
        if (self) self->ForUnitsOf(id, [&](AppLovinInterstitialUnit& u) { u.OnLoadFailed(error); });
    };
    handlers.onInterstitialDisplayFailed = [self](const std::string& id, const AdError& error, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [&](AppLovinInterstitialUnit& u) { u.OnDisplayFailed(error); });
    };
    handlers.onInterstitialHidden = [self](const std::string& id, const AdInfo&) {
        if (self) self->ForUnitsOf(id, [](AppLovinInterstitialUnit& u) { u.OnHidden(); });
    };
    subscription_ = services::AdMediation::DefaultInstance().Subscribe(std::move(handlers));
}

void AppLovinInterstitialManager::UnsubscribeFromInterstitialEvents() {
    if (!subscription_) return;
    services::AdMediation::DefaultInstance().Unsubscribe(subscription_);
    subscription_ = 0;
}

int AppLovinInterstitialManager::RequestCount(InterstitialRequestKind kind, AdsIntersitialPlacement placement) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const InterstitialRequest& r) {
        return r.kind == kind && r.placement == placement;
    }));
}

void AppLovinInterstitialManager::Record(InterstitialRequestKind kind, AdsIntersitialPlacement placement) {
    requests_.push_back({kind, placement, static_cast<uint64_t>(engine::Time::frameCount())});
}
