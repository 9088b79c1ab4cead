#include "client/ads/AppLovinInterstitialManager.hpp"

#include <algorithm>

#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"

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
    if (!SdkStarted()) return;
    AppLovinInterstitialUnit* unit = GetAdsByPlacement(placement);
    if (unit && !unit->IsAdsReady()) unit->LoadInterstitial();
}

void AppLovinInterstitialManager::ShowInterstitial(AdsIntersitialPlacement placement) {
    Record(InterstitialRequestKind::Show, placement);
    if (!IsInterstitialAdReady(placement)) return;
    GetAdsByPlacement(placement)->ShowIntersitial();
}

int AppLovinInterstitialManager::RequestCount(InterstitialRequestKind kind, AdsIntersitialPlacement placement) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const InterstitialRequest& r) {
        return r.kind == kind && r.placement == placement;
    }));
}

void AppLovinInterstitialManager::Record(InterstitialRequestKind kind, AdsIntersitialPlacement placement) {
    requests_.push_back({kind, placement, static_cast<uint64_t>(engine::Time::frameCount())});
}
