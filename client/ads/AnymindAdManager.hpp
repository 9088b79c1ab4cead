#pragma once
// The thumbnail-ad manager under the ad service object: it knows the screen
// name configured for the vendor's thumbnail ads (an empty name switches the
// format off) and asks the bridge to set the library up, load and remove an
// ad. Every failure is a debug line; the player is never told and callers
// always go on. Its listener side only logs.
#include <string>

#include "client/ads/IAnyManagerThumbnailAdListener.hpp"
#include "platform/engine/Component.hpp"

class AnymindAdManager : public engine::Component, public IAnyManagerThumbnailAdListener {
public:
    std::string screenName;

    /// Called once the ad SDK has started: takes the screen name from the
    /// configuration and, when there is one, sets up the bridge.
    void InitializeAnyManagerMaxAdSdk();
    /// Loads the thumbnail ad of the screen name (the slot machine's ads panel).
    void LoadThumbnailAd();
    /// Removes the thumbnail ad (leaving the slot machine).
    void DestroyThumbnailAd();

    void OnAdLoaded() override;
    void OnAdError(const std::string& error) override;
    void OnAdClosed() override;
    void OnAdClicked() override;
    void OnAdRevenuePaid() override;
};
