/*
 * Runs the slot scene's rewarded-ad flow from loading an ad to showing its prize, and the clock
 * that gives ad quota back. Start hooks the Slot unit's events, which move the panel between
 * waiting, ready and error; a success event goes through ClaimAdReward to SendGrant, and
 * OnGrantReply shows the prize and takes one AL unit. isClaimAllowed is down while a grant request
 * is out, which blocks another view or claim. The quota and its next refill time sit in
 * DataCenter::playerInfo and outlast this component, while the countdown coroutine belongs to it
 * and stops in OnDestroy. Ad and server callbacks hold a Handle, because they can arrive after the
 * component is gone.
 */
#include "client/island/SceneActions.hpp"
#include "client/slotmachine/SlotMachineAdsHandler.hpp"

#include <fmt/format.h>

#include "client/ads/AppLovinBannerManager.hpp"
#include "client/ads/AppLovinBannerUnit.hpp"
#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/ads/AppLovinRewardedVideoManager.hpp"
#include "client/ads/AppLovinRewardedVideoUnit.hpp"
#include "client/ads/AnymindAdManager.hpp"
#include "client/behaviour/CurrencyEffect.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TitleDataJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "client/slotmachine/SlotMachineManager.hpp"
#include "client/slotmachine/SlotMachinePool.hpp"
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"
#include "client/slotmachine/SlotRecharge.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

using namespace sceneactions;

namespace {

// Real seconds between countdown ticks. Each tick takes exactly one second off the shown time, so
// a refill step of 600 needs 600 ticks, about 660 s of real time.
constexpr float kTickSeconds = 1.1f;
constexpr const char* kLogPrefix = "[SlotMachineAdsHandler] ";
constexpr AdsRewardedVideoPlacement kSlot = AdsRewardedVideoPlacement::Slot;

// Both the ads singleton and its rewarded manager may be absent, so callers must handle null. The
// pointer is fetched anew for each use and is not kept in a field.
AppLovinRewardedVideoManager* Rewarded() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinRewarded.Get() : nullptr;
}

AppLovinBannerManager* Banners() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinBanner.Get() : nullptr;
}

} // namespace

void SlotMachineAdsHandler::Start() {
    if (AppLovinManager* ads = AppLovinManager::Instance(); ads && ads->anymindAdManager)
        ads->anymindAdManager->LoadThumbnailAd();
    RefreshQuotaText();
    SetupRewardedAd();
    UpdateRechargeTimer();
    engine::Handle<SlotMachineAdsHandler> self(this);
    // The listener has to be in place before SetBannerVisibility(true) below: if the banner is not
    // ready, that call only starts a load, and this listener is what shows the banner once the
    // load is done.
    if (AppLovinBannerManager* banners = Banners())
        if (AppLovinBannerUnit* banner = banners->GetAdsByPlacement(AdsBannerPlacement::SlotScene))
            banner->OnLoadedBannerAds.AddListener([self] {
                if (self) self->SetBannerVisibility(true);
            });
    // SetBannerVisibility returns at once while this flag is false, so it must be set before the
    // first call. With the toggle off, the banner is neither loaded, shown nor hidden from here.
    canLoadBanner = DataCenter::sdkConfig.bannerSlotSceneToggle;
    SetBannerVisibility(true);
    // Set last: the view, reload, reclaim and claim paths do nothing until all the setup above has
    // run.
    isInitialized = true;
}

// Clearing the flags as well as stopping the coroutine means a late call finds every gate shut:
// the countdown loop ends at its next check, and no claim or view can start.
void SlotMachineAdsHandler::OnDestroy() {
    if (_timer) StopCoroutine(_timer);
    isTimerActive = false;
    isClaimAllowed = false;
    isInitialized = false;
}

void SlotMachineAdsHandler::SetupRewardedAd() {
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    AppLovinRewardedVideoUnit* unit = rewarded ? rewarded->GetAdsByPlacement(kSlot) : nullptr;
    if (!unit) {
        engine::Log::Warning(std::string(kLogPrefix) + "Failed to setup ad callbacks: no Slot rewarded unit");
        ShowError("Failed to setup ad system.");
        return;
    }
    // Old listeners go first, because the manager can outlive this scene. Without this, a second
    // visit would stack callbacks on the same unit.
    rewarded->ResetAllListener();
    ShowWaiting();
    engine::Handle<SlotMachineAdsHandler> self(this);
    unit->OnRewardedClose.AddListener([self] {
        if (self) self->HandleAdClose();
    });
    unit->OnRewardedFail.AddListener([self](const std::string& reason) {
        if (self) self->HandleAdFailure(reason);
    });
    unit->OnRewardedLoaded.AddListener([self] {
        if (self) self->HandleAdLoaded();
    });
    unit->OnRewardedSuccess.AddListener([self] {
        if (self) self->ClaimAdReward();
    });
    // The four listeners are added before this point so that a load started here cannot finish
    // unheard. An ad that is already loaded may raise no new event, so the panel goes to ready
    // directly.
    if (rewarded->IsRewardedAdReady(kSlot)) ShowReady();
    else rewarded->LoadRewardedAd(kSlot);
    if (AppLovinManager* ads = AppLovinManager::Instance(); ads && ads->appLovinInterstitial)
        ads->appLovinInterstitial->LoadInterstitial(AdsIntersitialPlacement::IslandScene);
}

// Passing the Slot placement also cuts the callbacks added by SetupRewardedAd, which runs only
// from Start. After that, ad events no longer move the panel or lead to a claim.
void SlotMachineAdsHandler::ResetListener(AdsRewardedVideoPlacement placement) {
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    if (AppLovinRewardedVideoUnit* unit = rewarded ? rewarded->GetAdsByPlacement(placement) : nullptr) {
        unit->OnRewardedLoaded.RemoveAllListeners();
        unit->OnRewardedSuccess.RemoveAllListeners();
        unit->OnRewardedClose.RemoveAllListeners();
        unit->OnRewardedFail.RemoveAllListeners();
    }
}

// One of three panel states, with ShowReady and ShowError. Each sets all three objects, so exactly
// one of wait, view and reload is visible. An earlier error text stays in place here and is
// cleared by ShowReady.
void SlotMachineAdsHandler::ShowWaiting() {
    SetShown(objButtonReloadAds, false);
    SetShown(objButtonViewAds, false);
    SetShown(objWaitAds, true);
}

void SlotMachineAdsHandler::ShowReady() {
    if (ui::Text* text = txtMessageError.Get()) text->SetText("");
    SetShown(objRedNotifAds, true);
    SetShown(objButtonReloadAds, false);
    SetShown(objButtonViewAds, true);
    SetShown(objWaitAds, false);
}

void SlotMachineAdsHandler::ShowError(const std::string& text) {
    if (ui::Text* message = txtMessageError.Get()) message->SetText(text);
    SetShown(objButtonReloadAds, true);
    SetShown(objButtonViewAds, false);
    SetShown(objWaitAds, false);
}

// Showing takes two passes when no banner is loaded: the first call only requests one, then the
// listener from Start calls again with true and the ready branch shows it.
void SlotMachineAdsHandler::SetBannerVisibility(bool show) {
    if (!canLoadBanner) return;
    AppLovinBannerManager* banners = Banners();
    if (!banners) return;
    if (!show) {
        banners->ShowHideBannerAds(false, AdsBannerPlacement::SlotScene);
        return;
    }
    if (banners->IsBannerReady(AdsBannerPlacement::SlotScene)) {
        banners->ShowHideBannerAds(true, AdsBannerPlacement::SlotScene);
        // The loaded event has done its work once the banner is up. Leaving the listener on would
        // show the banner again at a later load, even while it is meant to be hidden.
        if (AppLovinBannerUnit* banner = banners->GetAdsByPlacement(AdsBannerPlacement::SlotScene))
            banner->OnLoadedBannerAds.RemoveAllListeners();
    } else {
        banners->LoadBannerAds(AdsBannerPlacement::SlotScene);
    }
}

void SlotMachineAdsHandler::BtnAction_SetPanelAds(bool on) {
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    // Applies to closing as well as opening, so the panel cannot change during a spin.
    // SlotMachineManager also opens the panel through here and must have IsAllowSpin up when it
    // does.
    if (!SlotMachineManager::IsAllowSpin) {
        if (GlobalScriptScene* global = Global())
            global->ShowPopUpClose("Fitur tidak dapat diakses ketika sedang memutar slot.");
        return;
    }
    SetShown(objPanelAds, on);
}

void SlotMachineAdsHandler::BtnAction_ViewAds() {
    if (!isInitialized || !isClaimAllowed) return;
    GlobalScriptScene* global = Global();
    if (global) global->PlayDefaultClickButton();
    // The quota is only checked here. It is taken in OnGrantReply, so an ad that is left early or
    // fails costs nothing.
    if (DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::AL) <= 0) {
        if (global) global->ShowPopUpClose("Kuota iklan habis, silahkan tunggu beberapa saat lagi.");
        return;
    }
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    if (!rewarded) {
        if (global) global->SetPopupWait(false);
        ShowError("Failed to show ad");
        return;
    }
    SetBannerVisibility(false);
    // Stays up across the ad and the grant request that follows. HandleAdClose, OnGrantReply and
    // RewardError are the places that lower it.
    if (global) global->SetPopupWait(true);
    rewarded->ShowRewardedAd(kSlot);
    SetShown(objRedNotifAds, false);
    ShowWaiting();
}

void SlotMachineAdsHandler::BtnAction_ReloadAds() {
    if (!isInitialized) return;
    if (GlobalScriptScene* global = Global()) global->PlayDefaultClickButton();
    ShowWaiting();
    AppLovinRewardedVideoManager* rewarded = Rewarded();
    if (!rewarded) {
        ShowError("Failed to reload ad");
        return;
    }
    engine::Handle<SlotMachineAdsHandler> self(this);
    // The handle is a coroutine parameter, not a lambda capture: parameters are copied into the
    // coroutine frame, while captures would die with this temporary lambda before the next frame.
    // The manager is looked up again after the wait for the same reason, as the earlier pointer
    // may be stale.
    StartCoroutine([](engine::Handle<SlotMachineAdsHandler> owner) -> engine::Routine {
        co_await engine::WaitForNextFrame();
        if (AppLovinRewardedVideoManager* live = Rewarded(); live && owner) live->LoadRewardedAd(kSlot);
    }(self));
}

// Undoes what BtnAction_ViewAds did to the screen. The buttons are left on waiting, and the next
// loaded or failed event moves them on.
void SlotMachineAdsHandler::HandleAdClose() {
    AnalyticEventModel::SendAdsTrackerData("RewardedVideo", "SlotMachine", "Fail");
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(false);
    SetBannerVisibility(true);
}

void SlotMachineAdsHandler::HandleAdFailure(const std::string& reason) {
    ShowError("Error: " + (reason.empty() ? std::string("Ad system error") : reason));
}

void SlotMachineAdsHandler::HandleAdLoaded() { ShowReady(); }

void SlotMachineAdsHandler::ClaimAdReward() {
    if (!isClaimAllowed || !isInitialized) return;
    // Counted here, from the ad's success only: a reclaim is the same watched ad.
    DataCenter::playerInfo.newbieQuest.CheckQuestProgress("watchAds", 1, QUEST_TYPE::ACTION);
    // The wait popup raised by BtnAction_ViewAds is not lowered here; the reply handlers do that.
    SendGrant();
}

// Repeats only the grant request for an ad already watched. The buttons are swapped back before
// sending, and RewardError swaps them again if this attempt fails too.
void SlotMachineAdsHandler::ButtonActioReclaimn() {
    if (!isInitialized || !isClaimAllowed) return;
    if (GlobalScriptScene* global = Global()) {
        global->PlayDefaultClickButton();
        global->SetPopupWait(true);
    }
    SetShown(objButtonAds, true);
    SetShown(objButtonReclaimAds, false);
    SendGrant();
}

// The claim flag goes down before the request leaves and comes back up on either answer. Without
// it, a second tap could ask for two grants for one ad.
void SlotMachineAdsHandler::SendGrant() {
    isClaimAllowed = false;
    engine::Handle<SlotMachineAdsHandler> self(this);
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(kGrantFunction, nullptr),
        [self](const backend::ExecuteFunctionResult& result) {
            if (self) self->OnGrantReply(result);
        },
        [self](const backend::BackendError& error) {
            if (!self) return;
            self->isClaimAllowed = true;
            const std::string text = fmt::format("Error[{0}]: {1}", error.errorCodeName, error.errorMessage);
            engine::Log::Warning(std::string(kLogPrefix) + "Azure function error: " + text);
            self->RewardError(text);
        });
}

// The claim flag is raised first so that every early return below leaves the reclaim button
// usable. The reply gives only an item id; the prize and its amount come from that item's
// customData in the slot catalog.
void SlotMachineAdsHandler::OnGrantReply(const backend::ExecuteFunctionResult& result) {
    isClaimAllowed = true;
    AzureFunctionResponModel reply;
    if (!AzureFunctionResponModel::ReadResult(result, reply)) {
        RewardError("Processing reward failed");
        return;
    }
    if (!reply.IsSuccess()) {
        RewardError(reply.message);
        return;
    }
    AnalyticEventModel::SendAdsTrackerData("RewardedVideo", "SlotMachine", "Success");
    SetShown(objButtonAds, true);
    GlobalScriptScene* global = Global();
    if (global) global->SetPopupWait(false);
    const Json& detail = reply.detailJObject;
    const std::string itemId = detail.contains("itemId") && detail["itemId"].is_string() ? detail["itemId"].get<std::string>() : "";
    const backend::CatalogItem* item = DataCenter::catalogSlotMachine ? DataCenter::catalogSlotMachine->Find(itemId) : nullptr;
    ItemSlotStructure prize;
    if (!item || !jsonrecord::ParseRecord(item->customData, prize)) {
        RewardError("Processing reward failed");
        return;
    }
    // The local quota drops only after the prize has been read, so the error returns above leave
    // it unchanged. UpdateRechargeTimer at the end then sees the lower value and starts a
    // countdown if none is running.
    DataCenter::playerInfo.playerCurrency.UpdateAdsLimit(CURRENCY::AL, 1, CHANGE_TYPE::DEC);
    RefreshQuotaText();
    OrderedDict<int> content;
    content.Set(prize.itemId, prize.amount);
    CurrencyEffect::ShowCurrencyEffect(content);
    AnalyticEventModel::SendResourceChangeData(ANAL_RESOURCE_CHANGE::ResourceGain, prize.itemId, prize.amount, "Slot_Ads");
    SetShown(objPanelAds, false);
    SetBannerVisibility(true);
    SlotMachinePool* pool = SlotMachinePool::Instance.Get();
    if (global && pool) global->PlayAudioSFX3(pool->clipRewardTS);
    if (pool && pool->TSRechargeTimer) pool->TSRechargeTimer->CheckRechargeTimer();
    UpdateRechargeTimer();
}

// Swaps the ads button for the reclaim button, which leads to ButtonActioReclaimn, and lowers the
// wait popup before opening the message.
void SlotMachineAdsHandler::RewardError(const std::string& text) {
    SetShown(objButtonAds, false);
    SetShown(objButtonReclaimAds, true);
    if (GlobalScriptScene* global = Global()) {
        global->SetPopupWait(false);
        global->ShowPopUpClose("Error: " + text);
    }
}

void SlotMachineAdsHandler::RefreshQuotaText() {
    if (ui::Text* text = txtAdsQuota.Get())
        text->SetText(fmt::format("Kuota iklan : {0}", DataCenter::playerInfo.playerCurrency.GetCurrencyValue(CURRENCY::AL)));
}

// Used when the quota is full. Dropping the due time matters: the next spend then starts a whole
// new step instead of counting from an old date.
void SlotMachineAdsHandler::ResetRechargeTimer() {
    DataCenter::playerInfo.playerCurrency.ALNextRecharge.reset();
    currentRechargeTime = engine::TimeSpan::Zero();
    if (ui::Text* text = txtRechargeTimer.Get()) text->SetText("");
}

// Safe to call after any quota change: it clears the clock when full, pays for time passed, and
// starts a countdown only if none is active.
void SlotMachineAdsHandler::UpdateRechargeTimer() {
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    const int step = DataCenter::slotMachineData.adsRechargeSecond;
    if (wallet.GetCurrencyValue(CURRENCY::AL) >= wallet.ALRechargeLimit) {
        ResetRechargeTimer();
        return;
    }
    // With a step of 0 the countdown would reach its end on every tick and pay one unit each time.
    if (step <= 0) {
        engine::Log::Warning(std::string(kLogPrefix) + "adsRechargeSecond is not positive, no refill");
        return;
    }
    // An existing due time is kept, so leaving the scene and coming back does not restart the
    // wait.
    if (!wallet.ALNextRecharge) wallet.ALNextRecharge = DataCenter::serverTime.AddSeconds(step);
    // A running countdown already pays refills itself, so catching up here as well would pay the
    // same refill twice.
    if (isTimerActive) return;
    currentRechargeTime = *wallet.ALNextRecharge - DataCenter::serverTime;
    if (currentRechargeTime < engine::TimeSpan::Zero()) {
        // The whole catch-up count moves the next refill on, even past the clamp.
        const int passed = RefillPointsPassed(*wallet.ALNextRecharge, DataCenter::serverTime, step);
        wallet.UpdateAdsLimit(CURRENCY::AL, passed, CHANGE_TYPE::ADD);
        // With a step of 600, a refill due 1500 s ago and a count of 3, the due time moves on by
        // 1800 s and 300 s remain on the countdown.
        wallet.ALNextRecharge = wallet.ALNextRecharge->AddSeconds(double(passed) * step);
        currentRechargeTime = *wallet.ALNextRecharge - DataCenter::serverTime;
        RefreshQuotaText();
    }
    if (wallet.GetCurrencyValue(CURRENCY::AL) < wallet.ALRechargeLimit) {
        if (_timer) StopCoroutine(_timer);
        _timer = StartCoroutine(EnumRechargeTimer());
    } else {
        ResetRechargeTimer();
    }
}

// Pays one unit whenever the countdown ends and goes on until the quota is full or isTimerActive
// is cleared. It works from currentRechargeTime, which UpdateRechargeTimer must set first.
engine::Routine SlotMachineAdsHandler::EnumRechargeTimer() {
    isTimerActive = true;
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    const int step = DataCenter::slotMachineData.adsRechargeSecond;
    const auto write = [this] {
        // The parts are not padded, so 0 hours, 4 minutes and 5 seconds read 0:4:5.
        if (ui::Text* text = txtRechargeTimer.Get())
            text->SetText(fmt::format("Kuota bertambah dalam = {0}:{1}:{2}", currentRechargeTime.Hours(),
                                      currentRechargeTime.Minutes(), currentRechargeTime.Seconds()));
    };
    while (isTimerActive) {
        co_await engine::WaitForSecondsRealtime(kTickSeconds);
        // The flag may have been cleared during the wait, so it is checked again before anything
        // is paid.
        if (!isTimerActive) break;
        currentRechargeTime = currentRechargeTime - engine::TimeSpan::FromSeconds(1);
        if (currentRechargeTime > engine::TimeSpan::Zero()) {
            write();
            continue;
        }
        wallet.UpdateAdsLimit(CURRENCY::AL, 1, CHANGE_TYPE::ADD);
        RefreshQuotaText();
        if (wallet.GetCurrencyValue(CURRENCY::AL) < wallet.ALRechargeLimit) {
            // Counts from the old due time, not from now, so slow ticks do not shift the stored
            // schedule. The fallback to server time covers a due time that was reset in the
            // meantime.
            wallet.ALNextRecharge = wallet.ALNextRecharge.value_or(DataCenter::serverTime).AddSeconds(step);
            currentRechargeTime = engine::TimeSpan::FromSeconds(step);
            write();
        } else {
            ResetRechargeTimer();
            break;
        }
    }
    // Forgetting the finished routine and clearing the flag lets UpdateRechargeTimer start a new
    // countdown after the next spend.
    _timer = {};
    isTimerActive = false;
}
