#include "client/ads/AppLovinInterstitialUnit.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

void AppLovinInterstitialUnit::LoadInterstitial() {
    if (adsId_.empty())
        adsId_ = ApplovinPlacementId::FindAdsId(DataCenter::adsPlacementId.adsPlacementIntersitial, ToString(adsPlacement));
    if (adsId_.empty() || onProgressLoadAds_ || isAdsReady_) return;
    isAdsReady_ = false;
    // FIXME: hand the request to the ad SDK layer once it lands; the manager
    // calls this only after the SDK has started, which it never does yet.
    onProgressLoadAds_ = true;
}

void AppLovinInterstitialUnit::ShowIntersitial() {
    if (adsId_.empty()) {
        engine::Log::Warning("[AppLovinInterstitial] Interstitial ID is not set");
        return;
    }
    // FIXME: the ad SDK layer shows the ad; it keeps IsAdsReady until hidden.
}

void AppLovinInterstitialUnit::RemoveAllListener() {
    OnAdsLoaded.RemoveAllListeners();
    OnAdsLoaded.RemovePersistentListeners();
    OnAdsFail.RemoveAllListeners();
    OnAdsFail.RemovePersistentListeners();
}
