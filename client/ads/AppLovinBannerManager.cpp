/*
 * Routes banner requests by placement, and SDK events by ad-unit id, to the banner units held in
 * one table. A request for a placement without a unit logs a warning and does nothing else, while
 * the calls that address all units skip dead ones silently. Load results reach the units once
 * SubscribeToBannerEvents has run.
 */
#include "client/ads/AppLovinBannerManager.hpp"

#include "client/ads/AppLovinBannerUnit.hpp"
#include "platform/engine/Log.hpp"

// The first collection fixes the set of units, so a child added under the manager afterwards is
// not found.
void AppLovinBannerManager::Start() { _adsUnits.Collect(transform()); }

AppLovinBannerUnit* AppLovinBannerManager::GetAdsByPlacement(AdsBannerPlacement placement) {
    return _adsUnits.Get(transform(), placement);
}

AppLovinBannerUnit* AppLovinBannerManager::UnitOrWarn(AdsBannerPlacement placement) {
    AppLovinBannerUnit* unit = GetAdsByPlacement(placement);
    if (!unit) engine::Log::Warning("AppLovinBannerManager: no banner unit for " + std::string(ToString(placement)));
    return unit;
}

bool AppLovinBannerManager::IsBannerReady(AdsBannerPlacement placement) {
    AppLovinBannerUnit* unit = UnitOrWarn(placement);
    // A missing unit counts as not ready, so callers need no separate check for it.
    return unit && unit->IsBannerReady();
}

void AppLovinBannerManager::LoadBannerAds(AdsBannerPlacement placement) {
    if (AppLovinBannerUnit* unit = UnitOrWarn(placement)) unit->LoadBanner();
}

void AppLovinBannerManager::ShowHideBannerAds(bool isShowBanner, AdsBannerPlacement placement) {
    if (AppLovinBannerUnit* unit = UnitOrWarn(placement)) unit->ShowHideBanner(isShowBanner);
}

void AppLovinBannerManager::RemoveAllBannerListener() {
    // This clears the listeners on the units only; the SDK subscription stays, so load events
    // still reach OnLoaded.
    _adsUnits.ForEach(transform(), [](AppLovinBannerUnit& unit) { unit.OnLoadedBannerAds.RemoveAllListeners(); });
}

void AppLovinBannerManager::HideAllBannerAds() {
    _adsUnits.ForEach(transform(), [](AppLovinBannerUnit& unit) { unit.ShowHideBanner(false); });
}

void AppLovinBannerManager::SubscribeToBannerEvents() {
    // The handlers outlive this call, so they capture a handle instead of this; once the manager
    // is gone the handle tests false and the event is dropped.
    engine::Handle<AppLovinBannerManager> self(this);
    services::AdEventHandlers handlers;
    handlers.onBannerLoaded = [self](const std::string& id, const services::AdInfo&) {
        if (self) self->_adsUnits.ForId(self->transform(), id, [](AppLovinBannerUnit& unit) { unit.OnLoaded(); });
    };
    handlers.onBannerLoadFailed = [self](const std::string& id, const services::AdError& error) {
        // Capturing the error by reference is enough here, because ForId runs the inner function
        // before it returns.
        if (self) self->_adsUnits.ForId(self->transform(), id, [&](AppLovinBannerUnit& unit) { unit.OnLoadFailed(error); });
    };
    // While a subscription exists the table ignores the new handlers, so calling this twice does
    // not deliver events twice.
    _adsUnits.Subscribe(std::move(handlers));
}

void AppLovinBannerManager::UnsubscribeFromBannerEvents() { _adsUnits.Unsubscribe(); }
