/*
 * Routes interstitial requests to units by placement, and SDK events back to them by ad-unit id.
 * Loads and shows go through GetAdsByPlacement, and a show also needs a loaded ad and a started
 * SDK. Results arrive later through the handlers attached by SubscribeToInterstitialEvents;
 * without them a unit's ready flag would not follow the SDK.
 */
#include "client/ads/AppLovinInterstitialManager.hpp"

#include <algorithm>

#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/AdMediation.hpp"

namespace {
// Looks the manager up on each call, since the registered one can be destroyed and replaced;
// having none counts as not started.
bool SdkStarted() {
    AppLovinManager* manager = AppLovinManager::Instance();
    return manager && manager->IsInitialized();
}
} // namespace

void AppLovinInterstitialManager::Start() { _adsUnits.Collect(transform()); }

AppLovinInterstitialUnit* AppLovinInterstitialManager::GetAdsByPlacement(AdsIntersitialPlacement placement) {
    return _adsUnits.Get(transform(), placement);
}

bool AppLovinInterstitialManager::IsInterstitialAdReady(AdsIntersitialPlacement placement) {
    AppLovinInterstitialUnit* unit = GetAdsByPlacement(placement);
    return unit && unit->IsAdsReady() && SdkStarted();
}

void AppLovinInterstitialManager::LoadInterstitial(AdsIntersitialPlacement placement) {
    // Recorded before any check, so a load for a placement without a unit, or with an ad already
    // loaded, still counts in RequestCount.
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
    // No null check is needed here, because IsInterstitialAdReady is false when the placement has
    // no unit.
    GetAdsByPlacement(placement)->ShowIntersitial();
}

void AppLovinInterstitialManager::SubscribeToInterstitialEvents() {
    // The handlers hold a handle rather than a bare pointer, so an event arriving after this
    // manager is destroyed finds it empty and does nothing.
    engine::Handle<AppLovinInterstitialManager> self(this);
    using services::AdError;
    using services::AdInfo;
    services::AdEventHandlers handlers;
    handlers.onInterstitialLoaded = [self](const std::string& id, const AdInfo&) {
        if (self) self->_adsUnits.ForId(self->transform(), id, [](AppLovinInterstitialUnit& u) { u.OnLoaded(); });
    };
    handlers.onInterstitialLoadFailed = [self](const std::string& id, const AdError& error) {
        if (self) self->_adsUnits.ForId(self->transform(), id, [&](AppLovinInterstitialUnit& u) { u.OnLoadFailed(error); });
    };
    handlers.onInterstitialDisplayFailed = [self](const std::string& id, const AdError& error, const AdInfo&) {
        if (self) self->_adsUnits.ForId(self->transform(), id, [&](AppLovinInterstitialUnit& u) { u.OnDisplayFailed(error); });
    };
    handlers.onInterstitialHidden = [self](const std::string& id, const AdInfo&) {
        if (self) self->_adsUnits.ForId(self->transform(), id, [](AppLovinInterstitialUnit& u) { u.OnHidden(); });
    };
    _adsUnits.Subscribe(std::move(handlers));
}

void AppLovinInterstitialManager::UnsubscribeFromInterstitialEvents() { _adsUnits.Unsubscribe(); }

int AppLovinInterstitialManager::RequestCount(InterstitialRequestKind kind, AdsIntersitialPlacement placement) const {
    // Entries are added and not removed, so the count covers this manager's whole life: load,
    // show, load for one placement gives 2 for Load and 1 for Show.
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const InterstitialRequest& r) {
        return r.kind == kind && r.placement == placement;
    }));
}

void AppLovinInterstitialManager::Record(InterstitialRequestKind kind, AdsIntersitialPlacement placement) {
    requests_.push_back({kind, placement, static_cast<uint64_t>(engine::Time::frameCount())});
}
