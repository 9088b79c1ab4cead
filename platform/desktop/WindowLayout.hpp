#pragma once
// Where the device screen lands in the window. The engine works in device
// screen pixels (engine::Screen, origin bottom-left); the window shows that
// screen scaled to fit the desktop, origin top-left.
#include "platform/engine/Vector2.hpp"

namespace desktop {

/// Pixels of a window or a desktop area.
struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

/// The window for a device of `portrait` size: turned for landscape, and either
/// `scale` times the device size (scale > 0) or the largest size with the
/// device's aspect that fits `fitFraction` of the usable desktop.
PixelSize FitWindowSize(PixelSize portrait, bool landscape, PixelSize usableDesktop, float scale = 0.0f,
                        float fitFraction = 0.9f);

/// Maps device screen pixels to window pixels and back.
class ViewMapping {
public:
    ViewMapping() = default;
    ViewMapping(PixelSize screen, PixelSize window);

    PixelSize screen() const { return screen_; }
    PixelSize window() const { return window_; }
    /// Window pixels per screen pixel (the same on both axes up to rounding).
    float scale() const { return scaleY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    /// Screen pixels (origin bottom-left) to window pixels (origin top-left).
    engine::Vector2 ToWindow(engine::Vector2 screen) const;
    /// Window pixels (origin top-left) to screen pixels (origin bottom-left).
    engine::Vector2 ToScreen(engine::Vector2 window) const;

private:
    PixelSize screen_{1, 1};
    PixelSize window_{1, 1};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

} // namespace desktop
