#include "client/ads/AppLovinBannerUnit.hpp"

#include "client/ads/AppLovinManager.hpp"
#include "client/models/DataCenter.hpp"

void AppLovinBannerUnit::LookUpAdsId() {
    if (!adsId_.empty()) return;
    adsId_ = ApplovinPlacementId::FindAdsId(DataCenter::adsPlacementId.adsPlacementBanner, ToString(adsPlacement));
}

void AppLovinBannerUnit::ShowHideBanner(bool isShowBanner) {
    AppLovinManager* manager = AppLovinManager::Instance();
    if (!manager || !manager->IsInitialized() || adsId_.empty()) return;
    // FIXME: hand the show/hide to the ad SDK layer once the SDK start lands;
    // until then IsInitialized never holds and this line is not reached.
    isBannerShown_ = isShowBanner && isBannerReady_;
}
