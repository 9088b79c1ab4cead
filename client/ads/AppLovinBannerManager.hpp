#pragma once
// The banner format: one unit per placement, taken from the manager's direct
// children when it starts. The SDK's banner events reach every unit whose
// ad-unit id is the event's, so two placements sharing an id load together.
#include <string>

#include "client/ads/AdUnitTable.hpp"
#include "client/ads/AdsBannerPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class AppLovinBannerUnit;

class AppLovinBannerManager : public engine::Component {
public:
    void Start() override;

    /// The unit of a placement; null when the placement has none.
    AppLovinBannerUnit* GetAdsByPlacement(AdsBannerPlacement placement);
    /// The placement's banner has loaded.
    bool IsBannerReady(AdsBannerPlacement placement);
    /// Loads the placement's banner (once per run; retried on failure).
    void LoadBannerAds(AdsBannerPlacement placement);
    /// Shows the placement's banner when it has loaded, hides it otherwise.
    void ShowHideBannerAds(bool isShowBanner, AdsBannerPlacement placement);
    /// Asks every unit to hide its banner.
    void HideAllBannerAds();
    /// Removes every run-time listener of every unit's loaded event.
    void RemoveAllBannerListener();

    /// Attaches and detaches the SDK's banner events (the ad service object does).
    void SubscribeToBannerEvents();
    void UnsubscribeFromBannerEvents();
    void OnDestroy() override { UnsubscribeFromBannerEvents(); }

private:
    /// The unit, or a warning when the template left the placement out.
    AppLovinBannerUnit* UnitOrWarn(AdsBannerPlacement placement);

    AdUnitTable<AdsBannerPlacement, AppLovinBannerUnit> _adsUnits;
};
