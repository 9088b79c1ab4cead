#pragma once
// The rewarded-video format: one unit per placement, taken from the manager's
// direct children. Callers add listeners to a unit's four events and call load
// and show by placement; two seconds after the video has gone away the unit
// tells them whether the player earned the reward (OnRewardedSuccess) or not
// (a pop-up, then OnRewardedClose). The reward itself is the listener's to grant.
#include "client/ads/AdUnitTable.hpp"
#include "client/ads/AdsRewardedVideoPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class AppLovinRewardedVideoUnit;

class AppLovinRewardedVideoManager : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override { UnsubscribeFromRewardedEvents(); }

    /// The unit of a placement; null when the placement has none.
    AppLovinRewardedVideoUnit* GetAdsByPlacement(AdsRewardedVideoPlacement placement);
    /// Removes every listener of all four events on every unit, so the
    /// listeners of an earlier screen never fire.
    void ResetAllListener();
    /// Loads the placement's video unless it is ready. A failed load is not retried.
    void LoadRewardedAd(AdsRewardedVideoPlacement placement);
    /// The unit has a video loaded and the SDK has started.
    bool IsRewardedAdReady(AdsRewardedVideoPlacement placement);
    /// Shows the placement's video when it is ready; otherwise nothing, and no
    /// event fires, so a caller that put up a wait overlay checks readiness first.
    void ShowRewardedAd(AdsRewardedVideoPlacement placement);

    /// Attaches and detaches the SDK's rewarded events (the ad service object does).
    void SubscribeToRewardedEvents();
    void UnsubscribeFromRewardedEvents();

private:
    AppLovinRewardedVideoUnit* UnitOrWarn(AdsRewardedVideoPlacement placement);

    AdUnitTable<AdsRewardedVideoPlacement, AppLovinRewardedVideoUnit> _adUnits;
};
