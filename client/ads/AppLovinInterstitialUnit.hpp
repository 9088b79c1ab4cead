#pragma once
// One interstitial placement: its ad-unit id (looked up on the first load),
// whether an ad is loaded and not yet closed, and the events screens listen
// to for the load and for giving up. After a close or a failure one reload
// routine requests the next ad `_retryDelay` seconds of game time later; after
// `retryAdsLimit` + 1 failed reloads it fires OnAdsFail with the last error
// and rests until the next LoadInterstitial.
#include <string>

#include "client/ads/AdsIntersitialPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Event.hpp"

namespace services {
struct AdError;
}

class AppLovinInterstitialUnit : public engine::Component {
public:
    AdsIntersitialPlacement adsPlacement = AdsIntersitialPlacement::MainMenu;
    ui::Event<> OnAdsLoaded;
    ui::Event<const std::string&> OnAdsFail;

    AdsIntersitialPlacement AdsPlacement() const { return adsPlacement; }
    const std::string& AdsId() const { return adsId_; }
    void SetAdsId(std::string id) { adsId_ = std::move(id); }
    bool IsAdsReady() const { return isAdsReady_; }
    void SetAdsReady(bool ready) { isAdsReady_ = ready; }
    bool IsLoading() const { return onProgressLoadAds_; }
    /// Reloads made since the last successful load.
    int CurrentRetry() const { return _currentRetry; }
    bool IsReloadWaiting() const { return reload_.IsRunning(); }

    /// Looks the id up when unknown; without one, or while a load is out or an
    /// ad is ready, nothing happens; otherwise asks the SDK for an ad.
    void LoadInterstitial();
    /// Asks the SDK to show the ad; logs a warning without an id.
    void ShowIntersitial();
    /// Removes every listener of both events.
    void RemoveAllListener();

    /// The SDK's events for this unit's id.
    void OnLoaded();
    void OnLoadFailed(const services::AdError& error);
    void OnDisplayFailed(const services::AdError& error);
    void OnHidden();

private:
    /// Starts the reload routine unless one is already waiting.
    void StartReload(std::string message);
    engine::Routine EnumReload(std::string message);

    std::string adsId_;
    bool isAdsReady_ = false;
    bool onProgressLoadAds_ = false;
    int _currentRetry = 0;
    float _retryDelay = 2.0f;
    engine::RoutineHandle reload_;
};
