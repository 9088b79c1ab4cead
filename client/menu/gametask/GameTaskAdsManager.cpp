/*
 * Decides which of three states the mission play area shows: waiting for an ad, ready to play, or
 * offering a reload. The gate works when the SDK configuration forces the interstitial; Start then
 * listens to the Campaign ad unit, and its loaded and failed events drive SetButtonNavigation.
 * Reloading returns to the waiting state until one of those events arrives.
 */
#include "client/menu/gametask/GameTaskAdsManager.hpp"

#include "client/ads/AppLovinInterstitialManager.hpp"
#include "client/ads/AppLovinInterstitialUnit.hpp"
#include "client/ads/AppLovinManager.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace {

AppLovinInterstitialManager* Interstitials() {
    AppLovinManager* ads = AppLovinManager::Instance();
    return ads ? ads->appLovinInterstitial.Get() : nullptr;
}

constexpr AdsIntersitialPlacement kCampaign = AdsIntersitialPlacement::Campaign;

} // namespace

void GameTaskAdsManager::Awake() {
    if (buttonReloadAds) menu::Bind(buttonReloadAds->onClick, this, &GameTaskAdsManager::ButtonActionReloadAds);
}

void GameTaskAdsManager::Start() {
    AppLovinInterstitialManager* ads = Interstitials();
    if (!ads) return;
    // Without the forced ad, one is requested ahead of time but nothing waits for it, so the
    // objects keep the visibility they already had.
    if (!DataCenter::sdkConfig.forceGameTaskIntersitial) {
        ads->LoadInterstitial(kCampaign);
        return;
    }
    if (AppLovinInterstitialUnit* unit = ads->GetAdsByPlacement(kCampaign)) {
        // The ad unit can outlive this screen, so the listeners hold a handle and test it before
        // calling in.
        engine::Handle<GameTaskAdsManager> self(this);
        unit->OnAdsLoaded.AddListener([self] {
            if (self) self->OnLoadedAds();
        });
        unit->OnAdsFail.AddListener([self](const std::string& message) {
            if (self) self->OnFailedLoadAds(message);
        });
    }
    // Checked after the listeners are added, so a load started here has its outcome heard. An ad
    // that is already loaded skips the wait.
    if (ads->IsInterstitialAdReady(kCampaign)) SetButtonNavigation(false, true, false);
    else ButtonActionReloadAds();
}

void GameTaskAdsManager::SetButtonNavigation(bool waitAds, bool buttonPlay, bool reloadAds) {
    if (objWaitAds) objWaitAds->SetActive(waitAds);
    if (objButtonPlay) objButtonPlay->SetActive(buttonPlay);
    if (buttonReloadAds) buttonReloadAds->gameObject()->SetActive(reloadAds);
}

void GameTaskAdsManager::OnLoadedAds() { SetButtonNavigation(false, true, false); }

void GameTaskAdsManager::OnFailedLoadAds(const std::string& message) {
    if (txtError) txtError->SetText(message);
    SetButtonNavigation(false, false, true);
}

void GameTaskAdsManager::ButtonActionReloadAds() {
    if (AppLovinInterstitialManager* ads = Interstitials()) ads->LoadInterstitial(kCampaign);
    SetButtonNavigation(true, false, false);
}
