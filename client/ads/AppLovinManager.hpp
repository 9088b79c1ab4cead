#pragma once
// The run-wide ad service object. Screens never talk to the ad SDK: they go
// through the format managers hanging under it (banners, interstitials,
// rewarded videos) and the thumbnail-ad manager. The SDK is started by the
// sign-in flow or the menu (InitAppLovinSDK); once it has started, the menu's
// first banner and interstitial are requested and the thumbnail ads set up
// without any further call. Until then banners are neither shown nor hidden
// and every interstitial and rewarded placement reports not ready.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class AnymindAdManager;
class AppLovinBannerManager;
class AppLovinInterstitialManager;
class AppLovinRewardedVideoManager;

class AppLovinManager : public engine::Component {
public:
    /// The registered manager; else the first one in the open scenes (which it
    /// registers); else none, logging "AppLovinManager instance not found".
    static AppLovinManager* Instance();

    engine::Handle<AppLovinBannerManager> appLovinBanner;
    engine::Handle<AppLovinInterstitialManager> appLovinInterstitial;
    engine::Handle<AppLovinRewardedVideoManager> appLovinRewarded;
    engine::Handle<AnymindAdManager> anymindAdManager;

    /// False until the ad SDK reports a successful start.
    bool IsInitialized() const { return isInitialized_; }
    /// Starts the ad SDK: nothing once it has started or while a start is
    /// under way; a failed start is logged and the next call tries again.
    void InitAppLovinSDK();

    void Awake() override;
    /// The registered instance destroys the banners of the configured ids and
    /// drops the SDK events; a copy that destroyed itself touches neither.
    void OnDestroy() override;

    /// The service object with its four managers, each format with one unit per placement.
    static engine::Prefab Template();

private:
    void OnSdkInitialized(bool success);
    void SubscribeAllEvents();
    void UnsubscribeAllEvents();

    static engine::Handle<AppLovinManager> instance_;
    bool isInitialized_ = false;
    bool isStarting_ = false;
    bool isSubscribed_ = false;
};
