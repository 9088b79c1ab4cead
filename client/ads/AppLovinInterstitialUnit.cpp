/*
 * Keeps one placement supplied with an interstitial by cycling through load, show and reload.
 * LoadInterstitial raises onProgressLoadAds_, and each SDK event lowers it and updates
 * isAdsReady_; a load failure, display failure or close then goes through StartReload to
 * EnumReload, which waits and calls LoadInterstitial again. _currentRetry, cleared by a successful
 * load, bounds the loop.
 */
#include "client/ads/AppLovinInterstitialUnit.hpp"

#include <fmt/format.h>

#include "client/ads/AdsTracking.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

void AppLovinInterstitialUnit::LoadInterstitial() {
    reload_ = {};  // a reload that has come this far is finished
    if (adsId_.empty())
        adsId_ = ApplovinPlacementId::FindAdsId(DataCenter::adsPlacementId.adsPlacementIntersitial, ToString(adsPlacement));
    if (adsId_.empty() || onProgressLoadAds_ || isAdsReady_) return;
    isAdsReady_ = false;
    onProgressLoadAds_ = true;
    services::AdMediation::DefaultInstance().LoadInterstitial(adsId_);
}

void AppLovinInterstitialUnit::ShowIntersitial() {
    if (adsId_.empty()) {
        engine::Log::Warning("[AppLovinInterstitial] Interstitial ID is not set");
        return;
    }
    // IsAdsReady stays set until the SDK reports the ad hidden or failed.
    services::AdMediation::DefaultInstance().ShowInterstitial(adsId_);
}

void AppLovinInterstitialUnit::RemoveAllListener() {
    OnAdsLoaded.RemoveAllListeners();
    OnAdsLoaded.RemovePersistentListeners();
    OnAdsFail.RemoveAllListeners();
    OnAdsFail.RemovePersistentListeners();
}

void AppLovinInterstitialUnit::OnLoaded() {
    _currentRetry = 0;
    isAdsReady_ = true;
    onProgressLoadAds_ = false;
    OnAdsLoaded.Invoke();
}

void AppLovinInterstitialUnit::OnLoadFailed(const services::AdError& error) {
    isAdsReady_ = false;
    onProgressLoadAds_ = false;
    AnalyticEventModel::SendAdsErrorTrackerData("IntersitialLoad", adsId_, ads::ErrorTrackerText(error));
    StartReload(fmt::format("Error ads [{0}] = {1}", services::ToString(error.code), error.message));
}

void AppLovinInterstitialUnit::OnDisplayFailed(const services::AdError& error) {
    isAdsReady_ = false;
    onProgressLoadAds_ = false;
    AnalyticEventModel::SendAdsErrorTrackerData("IntersitialShow", adsId_, ads::ErrorTrackerText(error));
    StartReload({});
}

void AppLovinInterstitialUnit::OnHidden() {
    // The closed ad is used up. Ready has to go down before the reload, or LoadInterstitial would
    // return at its guard without asking for the next one.
    isAdsReady_ = false;
    onProgressLoadAds_ = false;
    StartReload({});
}

void AppLovinInterstitialUnit::StartReload(std::string message) {
    if (reload_.IsRunning()) return;  // the waiting one goes on with its own message
    reload_ = StartCoroutine(EnumReload(std::move(message)));
}

engine::Routine AppLovinInterstitialUnit::EnumReload(std::string message) {
    // The comparison includes the limit: with 3, counts 0 to 3 each reload, and the failure after
    // the fourth reload finds 4 and gives up.
    if (_currentRetry <= ads::RetryAdsLimit()) {
        co_await engine::WaitForSeconds(_retryDelay);
        LoadInterstitial();
        ++_currentRetry;
        co_return;
    }
    // Handle and count are cleared before the event, so a listener that calls LoadInterstitial
    // begins with a full set of retries and sees no reload waiting.
    reload_ = {};
    _currentRetry = 0;
    OnAdsFail.Invoke(message);
}
