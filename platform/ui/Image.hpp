#pragma once
// A picture, named by its sprite key (the desktop resolves the key), tinted
// by color. A filled image shows fillAmount of itself (progress bars).
#include <string>

#include "platform/ui/Graphic.hpp"

namespace ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    /// The sprite key; empty draws a plain rectangle of the colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where filling starts: for Horizontal 0 left, 1 right; for Vertical 0
    /// bottom, 1 top; for the radial kinds 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    /// For Sliced and Tiled: scales the sprite's borders.
    float pixelsPerUnitMultiplier = 1.0f;

    /// 0 to 1; only a Filled image shows it.
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; not-a-number counts as 0.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace ui
