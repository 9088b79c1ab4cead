#pragma once
// The ad bonus of the daily reward: once the day is claimed, a watched
// rewarded video (placement Daily) claims "ClaimBonusDailyReward". A claim
// that fails after the ad leaves a re-claim button that asks again without
// another ad. Beside the DailyRewardManager on the panel.
#include <functional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

class DailyRewardAdsHandler : public engine::Component {
public:
    // Set in the template.
    engine::Handle<engine::GameObject> objWaitAds;
    engine::Handle<ui::Text> txtError;
    engine::Handle<ui::Button> buttonClaimBonus, buttonReload, buttonReclaim;
    engine::Handle<engine::GameObject> objAdsButton;

    /// Run after a successful bonus claim (the panel shows the bonus).
    std::function<void()> claimedCallback;
    bool isInitAds = false;

    void Awake() override;

    /// Subscribes to the placement's events once, unless this period's bonus is claimed.
    void SetupAdsCallbacks();
    void LoadRewardedAd();
    void ResetListener();
    void UpdateAdsUI(bool claimShown, bool reloadShown, bool waitShown);
    void BtnACtion_ClaimDailyAdReward();
    void BtnAction_ReloadDailyAd();
    void ButtonActionReclaim();
    void ClaimAdReward();
    void OnAdLoaded();
    void OnAdClosed();
    void OnAdFailed(const std::string& message);

private:
    bool _claiming = false;
};
