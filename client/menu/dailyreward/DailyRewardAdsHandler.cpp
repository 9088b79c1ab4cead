/*
 * Drives the rewarded video that earns the daily reward's bonus. SetupAdsCallbacks subscribes to
 * the video's events, LoadRewardedAd gets a video ready, and the claim button shows it. A
 * successful view leads to ClaimAdReward, which asks the server for the bonus, replaces the
 * player's daily record with the answer and runs claimedCallback. Two waiting signs are in play:
 * the global overlay blocks during a video or claim, while objWaitAds stands in for the buttons
 * during loading.
 */
#include "client/menu/dailyreward/DailyRewardAdsHandler.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/dailyreward/DailyRewardedVideo.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/PlayerRecordsJson.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "client/service/PlayfabAPIAzureFunction.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

GlobalScriptScene* Global() { return GlobalScriptScene::Instance.Get(); }

void SetWait(bool shown) {
    if (GlobalScriptScene* global = Global()) global->SetPopupWait(shown);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Handle<ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

PlayerDailyReward& Daily() { return DataCenter::playerInfo.playerDailyReward; }

} // namespace

void DailyRewardAdsHandler::Awake() {
    if (buttonClaimBonus) menu::Bind(buttonClaimBonus->onClick, this, &DailyRewardAdsHandler::BtnACtion_ClaimDailyAdReward);
    if (buttonReload) menu::Bind(buttonReload->onClick, this, &DailyRewardAdsHandler::BtnAction_ReloadDailyAd);
    if (buttonReclaim) menu::Bind(buttonReclaim->onClick, this, &DailyRewardAdsHandler::ButtonActionReclaim);
}

void DailyRewardAdsHandler::SetupAdsCallbacks() {
    if (isInitAds) return;
    if (Daily().isClaimedBonusAds && !Daily().CheckVersion()) return;
    UpdateAdsUI(false, false, true);
    isInitAds = true;
    // Ad events and server answers can come after the panel has gone, so callbacks hold a handle
    // and test it instead of using this directly.
    engine::Handle<DailyRewardAdsHandler> self(this);
    DailyRewardedVideo::Subscribe({
        .onLoaded = [self] { if (self) self->OnAdLoaded(); },
        .onSuccess = [self] { if (self) self->ClaimAdReward(); },
        .onClosed = [self] { if (self) self->OnAdClosed(); },
        .onFailed = [self](const std::string& message) { if (self) self->OnAdFailed(message); },
    });
}

void DailyRewardAdsHandler::LoadRewardedAd() {
    // A video that is already loaded is handled as if its event had just come, since no new load
    // is started for it.
    if (DailyRewardedVideo::IsReady()) OnAdLoaded();
    else DailyRewardedVideo::Load();
}

void DailyRewardAdsHandler::ResetListener() {
    // Only a handler that subscribed clears the listeners.
    if (isInitAds) DailyRewardedVideo::RemoveAllListeners();
}

// Claim button, reload button and waiting sign share one place in the flow: callers here pass true
// for exactly one of them.
void DailyRewardAdsHandler::UpdateAdsUI(bool claimShown, bool reloadShown, bool waitShown) {
    SetShown(buttonClaimBonus, claimShown);
    SetShown(buttonReload, reloadShown);
    SetShown(objWaitAds, waitShown);
}

void DailyRewardAdsHandler::OnAdLoaded() {
    if (txtError) txtError->SetText("");
    UpdateAdsUI(true, false, false);
}

void DailyRewardAdsHandler::OnAdFailed(const std::string& message) {
    // The failure may come after the claim button raised the overlay, so it is lowered here too.
    SetWait(false);
    if (txtError) txtError->SetText("Error : " + message);
    UpdateAdsUI(false, true, false);
}

void DailyRewardAdsHandler::OnAdClosed() {
    AnalyticEventModel::SendAdsTrackerData("RewardedVideo", "DailyReward", "Fail");
    // Skipped: no claim follows, so the overlay goes and the next ad is fetched.
    SetWait(false);
    LoadRewardedAd();
}

void DailyRewardAdsHandler::BtnAction_ReloadDailyAd() {
    menu::Click();
    LoadRewardedAd();
    if (txtError) txtError->SetText("");
    UpdateAdsUI(false, false, true);
}

void DailyRewardAdsHandler::BtnACtion_ClaimDailyAdReward() {
    menu::Click();
    if (Daily().isClaimedBonusAds) return;
    // Once the video is shown, the overlay is lowered by OnAdClosed, OnAdFailed or the answer to
    // the claim.
    SetWait(true);
    UpdateAdsUI(false, false, true);
    // Without a ready video no event would come: the wait is lifted and a load asked for.
    if (!DailyRewardedVideo::IsReady()) {
        SetWait(false);
        LoadRewardedAd();
        return;
    }
    DailyRewardedVideo::Show();
}

void DailyRewardAdsHandler::ClaimAdReward() {
    // Both the video's success event and the re-claim button end up here; the flag keeps a second
    // request from starting while one is running.
    if (_claiming) return;
    _claiming = true;
    SetWait(true);
    engine::Handle<DailyRewardAdsHandler> self(this);
    PlayfabAPIAzureFunction::ExecuteFunction(
        CONSTANT_VARIABLE::AzureFunctionName::ClaimBonusDailyReward,
        [self](const Json& detail) {
            SetWait(false);
            if (!self) return;
            self->_claiming = false;
            // Parsed into a local record first, so an unreadable answer leaves the player's stored
            // record untouched.
            PlayerDailyReward record;
            std::string why;
            if (!jsonrecord::FromJson(detail, record, &why)) {
                engine::Log::Warning("ClaimBonusDailyReward answered an unreadable record: " + why);
                return;
            }
            // The record must be replaced before the callback runs, because
            // DailyRewardManager::HandleBonusRewardAdClaimed reads the day from it.
            Daily() = record;
            if (self->claimedCallback) self->claimedCallback();
            AnalyticEventModel::SendAdsTrackerData("RewardedVideo", "DailyReward", "Success");
            SetShown(self->objAdsButton, true);
        },
        [self](const std::string& message) {
            SetWait(false);
            if (self) {
                self->_claiming = false;
                // The ad was already watched, so the ad button gives way to the re-claim button,
                // which repeats the request without another video.
                SetShown(self->objAdsButton, false);
                SetShown(self->buttonReclaim, true);
            }
            if (GlobalScriptScene* global = Global()) global->ShowPopUpClose(message);
        });
}

void DailyRewardAdsHandler::ButtonActionReclaim() {
    menu::Click();
    // The buttons are swapped back before the request, so a further failure can offer the re-claim
    // again.
    SetShown(buttonReclaim, false);
    SetShown(objAdsButton, true);
    ClaimAdReward();
}
