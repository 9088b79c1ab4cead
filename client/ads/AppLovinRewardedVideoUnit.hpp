#pragma once
// One rewarded-video placement. A shown video ends in the after-ad routine:
// `_retryDelay` seconds of game time after the video was closed (or failed to
// display) it fires OnRewardedSuccess when the SDK reported the reward by then,
// else shows the one-button pop-up with the reason and fires OnRewardedClose;
// then it loads the next video. A reward reported after that wait counts as
// a skip. A failed load fires OnRewardedFail and is not retried.
#include <functional>
#include <string>
#include <string_view>

#include "client/ads/AdsRewardedVideoPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Event.hpp"

namespace services {
struct AdError;
}

class AppLovinRewardedVideoUnit : public engine::Component {
public:
    /// How the after-ad routine shows its one-button pop-up. The run-wide
    /// service object installs its ShowPopUpClose; without one the text is logged.
    using PopUpShower = std::function<void(std::string_view message)>;
    static void SetPopUpShower(PopUpShower shower);

    AdsRewardedVideoPlacement adsPlacement = AdsRewardedVideoPlacement::Daily;
    ui::Event<> OnRewardedLoaded;
    ui::Event<> OnRewardedSuccess;
    ui::Event<> OnRewardedClose;
    ui::Event<const std::string&> OnRewardedFail;

    AdsRewardedVideoPlacement AdsPlacement() const { return adsPlacement; }
    const std::string& AdsId() const { return adsId_; }
    void SetAdsId(std::string id) { adsId_ = std::move(id); }
    bool IsAdsReady() const { return isAdsReady_; }
    void SetAdsReady(bool ready) { isAdsReady_ = ready; }
    bool IsLoading() const { return onProgressLoadAds_; }
    bool IsRewardGranted() const { return _isRewardGranted; }

    /// Looks the id up when unknown; nothing without one, while a load is out
    /// or a video is ready; otherwise asks the SDK for a video.
    void LoadAds();
    /// Shows the loaded video; nothing without an id or a loaded video.
    void ShowAds();
    /// Removes every listener of the four events.
    void RemoveAllListener();

    /// The SDK's events for this unit's id.
    void OnLoaded();
    void OnLoadFailed(const services::AdError& error);
    void OnDisplayFailed(const services::AdError& error);
    void OnRewardReceived() { _isRewardGranted = true; }
    void OnHidden();

private:
    void StartAfterAd(std::string message);
    engine::Routine EnumAfterAd(std::string message);

    static PopUpShower popUpShower_;
    std::string adsId_;
    bool isAdsReady_ = false;
    bool onProgressLoadAds_ = false;
    bool _isRewardGranted = false;
    float _retryDelay = 2.0f;
    engine::RoutineHandle afterAd_;
};
