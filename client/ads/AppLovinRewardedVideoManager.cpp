/*
 * Picks the rewarded unit for a placement and passes SDK events to units by ad-unit id. A caller
 * loads, checks readiness and shows; the handlers attached in SubscribeToRewardedEvents bring the
 * results back and drive the units' own events. Readiness combines the unit's loaded flag with the
 * SDK's started state.
 */
#include "client/ads/AppLovinRewardedVideoManager.hpp"

#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

void AppLovinRewardedVideoManager::Start() { _adUnits.Collect(transform()); }

AppLovinRewardedVideoUnit* AppLovinRewardedVideoManager::GetAdsByPlacement(AdsRewardedVideoPlacement placement) {
    return _adUnits.Get(transform(), placement);
}

// Warns but still returns null for a missing unit, so callers have to test the result themselves.
AppLovinRewardedVideoUnit* AppLovinRewardedVideoManager::UnitOrWarn(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = GetAdsByPlacement(placement);
    if (!unit) engine::Log::Warning("AppLovinRewardedVideoManager: no rewarded unit for " + std::string(ToString(placement)));
    return unit;
}

// Clears the listeners on the units, not the SDK handlers, so the units go on following the SDK
// after a reset.
void AppLovinRewardedVideoManager::ResetAllListener() {
    _adUnits.ForEach(transform(), [](AppLovinRewardedVideoUnit& unit) { unit.RemoveAllListener(); });
}

void AppLovinRewardedVideoManager::LoadRewardedAd(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = UnitOrWarn(placement);
    // A load already under way passes this check and is stopped by the unit's own loading flag in
    // LoadAds.
    if (unit && !unit->IsAdsReady()) unit->LoadAds();
}

bool AppLovinRewardedVideoManager::IsRewardedAdReady(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoUnit* unit = UnitOrWarn(placement);
    AppLovinManager* manager = AppLovinManager::Instance();
    return unit && unit->IsAdsReady() && manager && manager->IsInitialized();
}

void AppLovinRewardedVideoManager::ShowRewardedAd(AdsRewardedVideoPlacement placement) {
    // The second lookup cannot give null, since readiness requires a unit.
    if (IsRewardedAdReady(placement)) GetAdsByPlacement(placement)->ShowAds();
}

void AppLovinRewardedVideoManager::SubscribeToRewardedEvents() {
    // Each handler captures a handle, not this: an event that comes after the manager is gone
    // finds the handle empty and is dropped.
    engine::Handle<AppLovinRewardedVideoManager> self(this);
    using services::AdError;
    using services::AdInfo;
    services::AdEventHandlers handlers;
    handlers.onRewardedLoaded = [self](const std::string& id, const AdInfo&) {
        if (self) self->_adUnits.ForId(self->transform(), id, [](AppLovinRewardedVideoUnit& u) { u.OnLoaded(); });
    };
    handlers.onRewardedLoadFailed = [self](const std::string& id, const AdError& error) {
        if (self) self->_adUnits.ForId(self->transform(), id, [&](AppLovinRewardedVideoUnit& u) { u.OnLoadFailed(error); });
    };
    handlers.onRewardedDisplayFailed = [self](const std::string& id, const AdError& error, const AdInfo&) {
        if (self) self->_adUnits.ForId(self->transform(), id, [&](AppLovinRewardedVideoUnit& u) { u.OnDisplayFailed(error); });
    };
    // The reward arrives as an event of its own, apart from the close, and the unit weighs the two
    // together after its wait. The reward's contents are not passed on, just the fact that one
    // came.
    handlers.onRewardedReceivedReward = [self](const std::string& id, const services::AdReward&, const AdInfo&) {
        if (self) self->_adUnits.ForId(self->transform(), id, [](AppLovinRewardedVideoUnit& u) { u.OnRewardReceived(); });
    };
    handlers.onRewardedHidden = [self](const std::string& id, const AdInfo&) {
        if (self) self->_adUnits.ForId(self->transform(), id, [](AppLovinRewardedVideoUnit& u) { u.OnHidden(); });
    };
    _adUnits.Subscribe(std::move(handlers));
}

void AppLovinRewardedVideoManager::UnsubscribeFromRewardedEvents() { _adUnits.Unsubscribe(); }
