/*
 * Forwards the daily bonus's calls to the rewarded-video service. Each call looks the service up
 * again through Rewarded or Unit and keeps no pointer, so it works from the moment the service
 * exists and does nothing before that.
 */
#include "client/menu/dailyreward/DailyRewardedVideo.hpp"

#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"

namespace {

constexpr AdsRewardedVideoPlacement kDaily = AdsRewardedVideoPlacement::Daily;

AppLovinRewardedVideoManager* Rewarded() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinRewarded.Get() : nullptr;
}

// Null when the service is absent or has no unit for the placement.
AppLovinRewardedVideoUnit* Unit() {
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    return rewarded ? rewarded->GetAdsByPlacement(kDaily) : nullptr;
}

} // namespace

bool DailyRewardedVideo::IsReady() {
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    return rewarded && rewarded->IsRewardedAdReady(kDaily);
}

void DailyRewardedVideo::Load() {
    if (AppLovinRewardedVideoManager* rewarded = Rewarded()) rewarded->LoadRewardedAd(kDaily);
}

void DailyRewardedVideo::Show() {
    if (AppLovinRewardedVideoManager* rewarded = Rewarded()) rewarded->ShowRewardedAd(kDaily);
}

void DailyRewardedVideo::Subscribe(Listeners listeners) {
    AppLovinRewardedVideoUnit* unit = Unit();
    // The listeners are dropped here, not kept for later, so the caller has to subscribe again
    // once the unit exists.
    if (!unit) return;
    // Empty callbacks are skipped. Listeners add up: subscribing twice without RemoveAllListeners
    // runs each callback twice.
    if (listeners.onLoaded) unit->OnRewardedLoaded.AddListener(listeners.onLoaded);
    if (listeners.onSuccess) unit->OnRewardedSuccess.AddListener(listeners.onSuccess);
    if (listeners.onClosed) unit->OnRewardedClose.AddListener(listeners.onClosed);
    if (listeners.onFailed) unit->OnRewardedFail.AddListener(listeners.onFailed);
}

void DailyRewardedVideo::RemoveAllListeners() {
    if (AppLovinRewardedVideoUnit* unit = Unit()) unit->RemoveAllListener();
}
