#pragma once
// What the local ad SDK draws on the desktop in place of a served ad: a
// full-screen panel with a close button ("BtnCloseAd") for interstitials and
// rewarded videos, and a strip at the bottom of the screen for a visible
// banner ("AdBanner_<ad-unit id>", not clickable, so the screen under it still
// takes taps). Both survive scene changes like the SDK's own views.
#include <functional>
#include <string>

#include "platform/services/AdMediation.hpp"

namespace services {

class AdPlaceholderView {
public:
    /// Shows the panel; `onClosed` runs when its close button is pressed.
    static void ShowFullscreen(AdFormat format, const std::string& adUnitId, std::function<void()> onClosed);
    /// Shows or removes the strip of the banner of `adUnitId`.
    static void SetBannerVisible(const std::string& adUnitId, bool visible);
};

} // namespace services
