#pragma once
// The interstitial format: one unit per placement, taken from the manager's
// direct children. Until the ad SDK has started (AppLovinManager's
// IsInitialized) every placement reports not ready, so nothing shows. Callers
// decide when an ad is due; this only loads, shows and reports. Every load and
// show request is kept, with its frame, for tests and the debug view.
#include <cstdint>
#include <vector>

#include "client/ads/AdUnitTable.hpp"
#include "client/ads/AdsIntersitialPlacement.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class AppLovinInterstitialUnit;

enum class InterstitialRequestKind { Load, Show };

struct InterstitialRequest {
    InterstitialRequestKind kind = InterstitialRequestKind::Load;
    AdsIntersitialPlacement placement = AdsIntersitialPlacement::MainMenu;
    uint64_t frame = 0;
};

class AppLovinInterstitialManager : public engine::Component {
public:
    /// The menu shows its interstitial once per run, while this is set.
    bool showedOnFirstMain = true;

    void Start() override;
    void OnDestroy() override { UnsubscribeFromInterstitialEvents(); }

    /// The unit of a placement; null when the placement has none.
    AppLovinInterstitialUnit* GetAdsByPlacement(AdsIntersitialPlacement placement);
    /// The unit has an ad loaded and the SDK has started.
    bool IsInterstitialAdReady(AdsIntersitialPlacement placement);
    /// Starts loading the placement's ad unless it is ready.
    void LoadInterstitial(AdsIntersitialPlacement placement);
    /// Shows the placement's ad when it is ready, nothing otherwise; returns at
    /// once and reports no completion. A closed ad reloads itself.
    void ShowInterstitial(AdsIntersitialPlacement placement);

    /// Attaches and detaches the SDK's interstitial events (the ad service object does).
    void SubscribeToInterstitialEvents();
    void UnsubscribeFromInterstitialEvents();

    const std::vector<InterstitialRequest>& requests() const { return requests_; }
    /// The requests of one kind and placement.
    int RequestCount(InterstitialRequestKind kind, AdsIntersitialPlacement placement) const;

private:
    void Record(InterstitialRequestKind kind, AdsIntersitialPlacement placement);

    AdUnitTable<AdsIntersitialPlacement, AppLovinInterstitialUnit> _adsUnits;
    std::vector<InterstitialRequest> requests_;
};
