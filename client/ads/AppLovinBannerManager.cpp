#include "client/ads/AppLovinBannerManager.hpp"

#include "client/ads/AppLovinBannerUnit.hpp"
#include "platform/engine/GameObject.hpp"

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
