#pragma once
// One banner placement: its ad-unit id (looked up on first use), whether a
// banner has loaded for it, and the event screens listen to for the load. A
// failed load is reported to analytics and retried `retryAdsLimit` times,
// `retryDelay` seconds of game time apart; a loaded banner stays loaded for
// the run and screens only show or hide it.
#include <string>

#include "client/ads/AdsBannerPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Event.hpp"

namespace services {
struct AdError;
}

class AppLovinBannerUnit : public engine::Component {
public:
    AdsBannerPlacement adsPlacement = AdsBannerPlacement::MainMenu;
    int retryCount = 0;
    float retryDelay = 2.0f;
    bool isLoadingAd = false;
    /// Fired each time the banner loads. Screens add run-time listeners; the
    /// scene change removes them all.
    ui::Event<> OnLoadedBannerAds;

    AdsBannerPlacement AdsPlacement() const { return adsPlacement; }
    const std::string& AdsId() const { return adsId_; }
    void SetAdsId(std::string id) { adsId_ = std::move(id); }
    bool IsBannerReady() const { return isBannerReady_; }
    void SetBannerReady(bool ready) { isBannerReady_ = ready; }

    /// Takes the placement's ad-unit id from the configured banner list when
    /// none is known yet; kept for the run once found.
    void LookUpAdsId();
    /// Creates the banner at the bottom centre; nothing without an id, once
    /// loaded, or while a creation is under way.
    void LoadBanner();
    /// Nothing while the ad SDK has not started or the unit has no id; shows
    /// the banner when asked and loaded, hides it in every other case.
    void ShowHideBanner(bool isShowBanner);
    /// Whether the unit last asked the SDK to show its banner.
    bool IsBannerShown() const { return isBannerShown_; }

    /// The SDK's loaded and load-failed events for this unit's id.
    void OnLoaded();
    void OnLoadFailed(const services::AdError& error);

private:
    engine::Routine EnumReload();

    std::string adsId_;
    bool isBannerReady_ = false;
    bool isBannerShown_ = false;
};
