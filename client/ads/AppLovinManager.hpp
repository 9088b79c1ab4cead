#pragma once
// The run-wide ad service object. Screens never talk to the ad SDK: they go
// through the format managers hanging under it. The SDK itself is started by
// the sign-in flow or the menu; until then nothing is shown or hidden.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class AppLovinBannerManager;
class AppLovinInterstitialManager;

class AppLovinManager : public engine::Component {
public:
    /// The registered manager; else the first one in the open scenes (which it
    /// registers); else none, logging "AppLovinManager instance not found".
    static AppLovinManager* Instance();

    engine::Handle<AppLovinBannerManager> appLovinBanner;
    engine::Handle<AppLovinInterstitialManager> appLovinInterstitial;

    /// False until the ad SDK reports a successful start.
    bool IsInitialized() const { return isInitialized_; }
    /// Starts the ad SDK once. FIXME: the ad SDK layer is not in yet; until
    /// then this only logs, and the manager stays uninitialised.
    void InitAppLovinSDK();

    void Awake() override;
    void OnDestroy() override;

    /// The service object with its banner and interstitial managers, each with
    /// one unit per placement.
    static engine::Prefab Template();

private:
    static engine::Handle<AppLovinManager> instance_;
    bool isInitialized_ = false;
};
