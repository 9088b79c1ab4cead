#pragma once
// The slot scene's rewarded-ad panel and ad-quota refill. A watched Slot
// rewarded video is paid by "GrantAdsRewardSlotMachine" (one unit of the AL
// quota per view); a grant that fails leaves a reclaim button that asks again
// without a new ad. The quota refills by one every adsRechargeSecond seconds
// up to ALRechargeLimit, caught up on entry and counted down per 1.1 s of
// real time. The handler also shows the SlotScene banner, preloads the
// IslandScene interstitial and loads the thumbnail ad.
#include <string>

#include "client/ads/AdsRewardedVideoPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/TimeSpan.hpp"

namespace ui {
class Text;
}
namespace backend {
struct ExecuteFunctionResult;
}

class SlotMachineAdsHandler : public engine::Component {
public:
    static constexpr const char* kGrantFunction = "GrantAdsRewardSlotMachine";

    engine::Handle<ui::Text> txtAdsQuota, txtRechargeTimer, txtMessageError;
    engine::Handle<engine::GameObject> objPanelAds, objRedNotifAds, objWaitAds, objButtonReloadAds, objButtonViewAds,
        objButtonReclaimAds, objButtonAds;

    void Start() override;
    void OnDestroy() override;

    void BtnAction_SetPanelAds(bool on);
    void BtnAction_ViewAds();
    void BtnAction_ReloadAds();
    void ButtonActioReclaimn();
    /// Removes every listener of the placement's rewarded unit.
    void ResetListener(AdsRewardedVideoPlacement placement);
    /// Catches the quota up and (re)starts its countdown.
    void UpdateRechargeTimer();

    // Rewarded-unit callbacks.
    void HandleAdClose();
    void HandleAdFailure(const std::string& reason);
    void HandleAdLoaded();
    /// The ad's success: counts the watched ad once, then asks for the prize.
    void ClaimAdReward();

    bool isClaimAllowed = true;
    bool isInitialized = false;
    bool canLoadBanner = false;
    bool isTimerActive = false;
    engine::TimeSpan currentRechargeTime{};

private:
    void SetupRewardedAd();
    void SendGrant();
    void OnGrantReply(const backend::ExecuteFunctionResult& result);
    void RewardError(const std::string& text);
    void ShowWaiting();
    void ShowReady();
    void ShowError(const std::string& text);
    void SetBannerVisibility(bool show);
    void RefreshQuotaText();
    void ResetRechargeTimer();
    engine::Routine EnumRechargeTimer();

    engine::RoutineHandle _timer{};
};
