/*
 * Runs one placement's rewarded video from load to verdict. ShowAds lowers the reward flag; when
 * the video is hidden or fails to display, StartAfterAd starts EnumAfterAd, which waits, reads the
 * flag, fires success or close, and loads the next video. A load failure takes another path: it
 * fires OnRewardedFail at once and starts no reload.
 */
#include "client/ads/AppLovinRewardedVideoUnit.hpp"

#include "client/ads/AdsTracking.hpp"
#include "client/models/DataCenter.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/AdMediation.hpp"

namespace {

constexpr const char* MSG_SKIPPED = "You will not receive a reward if you skip the ad.";
constexpr const char* MSG_DISPLAY_FAILED = "Error occurred while loading ad: ";

} // namespace

AppLovinRewardedVideoUnit::PopUpShower AppLovinRewardedVideoUnit::popUpShower_;

void AppLovinRewardedVideoUnit::SetPopUpShower(PopUpShower shower) { popUpShower_ = std::move(shower); }

void AppLovinRewardedVideoUnit::LoadAds() {
    // EnumAfterAd calls this as its last step, while that routine is still running; dropping its
    // handle lets the next StartAfterAd through.
    afterAd_ = {};
    if (adsId_.empty())
        adsId_ = ApplovinPlacementId::FindAdsId(DataCenter::adsPlacementId.adsPlacementRewardedVideo, ToString(adsPlacement));
    if (adsId_.empty() || onProgressLoadAds_ || isAdsReady_) return;
    isAdsReady_ = false;
    onProgressLoadAds_ = true;
    services::AdMediation::DefaultInstance().LoadRewardedAd(adsId_);
}

void AppLovinRewardedVideoUnit::ShowAds() {
    if (adsId_.empty() || !isAdsReady_) return;
    // Lowered for each show, so a reward from an earlier video cannot count for this one.
    _isRewardGranted = false;
    services::AdMediation::DefaultInstance().ShowRewardedAd(adsId_);
}

void AppLovinRewardedVideoUnit::RemoveAllListener() {
    OnRewardedLoaded.RemoveAllListeners();
    OnRewardedSuccess.RemoveAllListeners();
    OnRewardedClose.RemoveAllListeners();
    OnRewardedFail.RemoveAllListeners();
}

void AppLovinRewardedVideoUnit::OnLoaded() {
    onProgressLoadAds_ = false;
    isAdsReady_ = true;
    OnRewardedLoaded.Invoke();
}

void AppLovinRewardedVideoUnit::OnLoadFailed(const services::AdError& error) {
    onProgressLoadAds_ = false;
    isAdsReady_ = false;
    OnRewardedFail.Invoke(error.message);
    AnalyticEventModel::SendAdsErrorTrackerData("RewardedVideoLoad", adsId_, ads::ErrorTrackerText(error));
}

void AppLovinRewardedVideoUnit::OnDisplayFailed(const services::AdError& error) {
    onProgressLoadAds_ = false;
    isAdsReady_ = false;
    AnalyticEventModel::SendAdsErrorTrackerData("RewardedVideoShow", adsId_, ads::ErrorTrackerText(error));
    // Without a reward this ends in OnRewardedClose, not OnRewardedFail; the SDK's error text is
    // appended to the prefix for the pop-up.
    StartAfterAd(MSG_DISPLAY_FAILED + error.message);
}

void AppLovinRewardedVideoUnit::OnHidden() {
    onProgressLoadAds_ = false;
    isAdsReady_ = false;
    StartAfterAd(MSG_SKIPPED);
}

void AppLovinRewardedVideoUnit::StartAfterAd(std::string message) {
    // One verdict per video: if a second ending event arrives during the wait, the first message
    // stands.
    if (afterAd_.IsRunning()) return;
    afterAd_ = StartCoroutine(EnumAfterAd(std::move(message)));
}

engine::Routine AppLovinRewardedVideoUnit::EnumAfterAd(std::string message) {
    // A reward reported during the wait still counts.
    co_await engine::WaitForSeconds(_retryDelay);
    if (_isRewardGranted) {
        OnRewardedSuccess.Invoke();
    } else {
        if (popUpShower_) popUpShower_(message);
        else engine::Log::Info("AppLovinRewardedVideoUnit: " + message);
        OnRewardedClose.Invoke();
    }
    // Comes after the events, so listeners have been told the outcome before the next video is
    // requested.
    LoadAds();
}
