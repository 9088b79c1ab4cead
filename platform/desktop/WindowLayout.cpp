/*
 * Chooses a window size for a device shape and converts points between screen pixels, with y
 * upwards, and window positions, with y downwards.
 */
#include "platform/desktop/WindowLayout.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

// A positive scale is used as given, even beyond the desktop. Otherwise the tighter side decides:
// 720x1280 on 1920x1080 with fraction 0.9 gives min(2.4, 0.759), so 547x972.
PixelSize FitWindowSize(PixelSize portrait, bool landscape, PixelSize usableDesktop, float scale, float fitFraction) {
    PixelSize device = portrait;
    if (device.width <= 0 || device.height <= 0) device = {720, 1280};
    if (landscape) std::swap(device.width, device.height);
    if (scale <= 0.0f) {
        if (usableDesktop.width <= 0 || usableDesktop.height <= 0) {
            scale = 0.5f;
        } else {
            const float fx = usableDesktop.width * fitFraction / static_cast<float>(device.width);
            const float fy = usableDesktop.height * fitFraction / static_cast<float>(device.height);
            scale = std::min(fx, fy);
        }
    }
    const int w = std::max(1, static_cast<int>(std::lround(device.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(device.height * scale)));
    return {w, h};
}

// Raising sizes to at least 1 keeps both scales above zero, since ToScreen divides by them.
ViewMapping::ViewMapping(PixelSize screen, PixelSize window)
    : screen_{std::max(1, screen.width), std::max(1, screen.height)},
      window_{std::max(1, window.width), std::max(1, window.height)} {
    scaleX_ = static_cast<float>(window_.width) / static_cast<float>(screen_.width);
    scaleY_ = static_cast<float>(window_.height) / static_cast<float>(screen_.height);
}

engine::Vector2 ViewMapping::ToWindow(engine::Vector2 s) const {
    return {s.x * scaleX_, static_cast<float>(window_.height) - s.y * scaleY_};
}

// With a 360x640 window for a 720x1280 screen, (90, 160) becomes (180, 960).
engine::Vector2 ViewMapping::ToScreen(engine::Vector2 w) const {
    return {w.x / scaleX_, (static_cast<float>(window_.height) - w.y) / scaleY_};
}

} // namespace desktop
