#pragma once
// The banner format: one unit per placement, taken from the manager's direct
// children when it starts.
#include <map>

#include "client/ads/AdsBannerPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class AppLovinBannerUnit;

class AppLovinBannerManager : public engine::Component {
public:
    void Start() override;

    /// The unit of a placement; null when the placement has none.
    AppLovinBannerUnit* GetAdsByPlacement(AdsBannerPlacement placement);
    /// Removes every run-time listener of every unit's loaded event.
    void RemoveAllBannerListener();
    /// Asks every unit to hide its banner.
    void HideAllBannerAds();

private:
    /// Fills the units from the children once (also when asked before Start).
    void CollectUnits();
    std::map<AdsBannerPlacement, engine::Handle<AppLovinBannerUnit>> _adsUnits;
    bool collected_ = false;
};
