#pragma once
// One interstitial placement: its ad-unit id (looked up on the first load),
// whether an ad is loaded and not yet shown, and the events that screens
// listen to for the load and for giving up.
#include <string>

#include "client/ads/AdsIntersitialPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/ui/Event.hpp"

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

    /// Looks the id up when unknown; without one, or while a load is out or an
    /// ad is ready, nothing happens.
    void LoadInterstitial();
    /// Logs a warning without an id.
    void ShowIntersitial();
    /// Removes every listener of both events.
    void RemoveAllListener();

private:
    std::string adsId_;
    bool isAdsReady_ = false;
    bool onProgressLoadAds_ = false;
};
