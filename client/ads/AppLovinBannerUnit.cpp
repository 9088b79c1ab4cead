/*
 * Carries one placement's banner from id lookup through creation and retry to showing. LoadBanner
 * raises isLoadingAd and asks the SDK; OnLoaded or OnLoadFailed lowers it again, and a failure
 * starts EnumReload, which comes back to LoadBanner. OnLoaded makes no show call itself; that
 * takes a ShowHideBanner after the load.
 */
#include "client/ads/AppLovinBannerUnit.hpp"

#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AdsTracking.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/services/AdMediation.hpp"

void AppLovinBannerUnit::LookUpAdsId() {
    if (!adsId_.empty()) return;
    adsId_ = ApplovinPlacementId::FindAdsId(DataCenter::adsPlacementId.adsPlacementBanner, ToString(adsPlacement));
}

void AppLovinBannerUnit::LoadBanner() {
    LookUpAdsId();
    if (adsId_.empty() || isBannerReady_ || isLoadingAd) return;
    isBannerReady_ = false;
    isLoadingAd = true;
    services::AdMediation& sdk = services::AdMediation::DefaultInstance();
    if (adsPlacement == AdsBannerPlacement::SlotScene && !DataCenter::sdkConfig.isBannerAdaptive)
        sdk.SetBannerExtraParameter(adsId_, "adaptive_banner", "false");
    sdk.CreateBanner(adsId_, services::BannerPosition::BottomCenter);
}

void AppLovinBannerUnit::ShowHideBanner(bool isShowBanner) {
    AppLovinManager* manager = AppLovinManager::Instance();
    if (!manager || !manager->IsInitialized() || adsId_.empty()) return;
    // A show request made before the load turns into a hide and is not remembered, so a screen has
    // to ask again once OnLoadedBannerAds fires.
    isBannerShown_ = isShowBanner && isBannerReady_;
    services::AdMediation& sdk = services::AdMediation::DefaultInstance();
    if (isBannerShown_) sdk.ShowBanner(adsId_);
    else sdk.HideBanner(adsId_);
}

void AppLovinBannerUnit::OnLoaded() {
    retryCount = 0;
    isLoadingAd = false;
    isBannerReady_ = true;
    OnLoadedBannerAds.Invoke();
}

void AppLovinBannerUnit::OnLoadFailed(const services::AdError& error) {
    isLoadingAd = false;
    isBannerReady_ = false;
    AnalyticEventModel::SendAdsErrorTrackerData("BannerLoad", adsId_,
                                                ads::ErrorTrackerText(error));
    StartCoroutine(EnumReload());
}

engine::Routine AppLovinBannerUnit::EnumReload() {
    // With a limit of 3, failures at counts 0, 1 and 2 each wait and reload; the fourth finds 3,
    // sets the count back to 0 and stops.
    if (retryCount >= ads::RetryAdsLimit()) {
        // Resting until a screen asks for the banner again.
        retryCount = 0;
        co_return;
    }
    co_await engine::WaitForSeconds(retryDelay);
    ++retryCount;
    LoadBanner();
}
