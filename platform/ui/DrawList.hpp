#pragma once
// What a canvas shows, in the order to draw it: for the desktop renderer.
// Collect once per frame (after the late update, in the end-of-frame hook)
// for each canvas of Canvas::CollectActiveCanvasesInDrawOrder, back to front.
// The vector is reused, so a steady frame does not allocate.
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Rect.hpp"

namespace ui {

class Canvas;
class Graphic;

struct DrawItem {
    /// An Image, RawImage or Text (dynamic_cast to read its fields).
    const Graphic* graphic = nullptr;
    /// Where to draw it, screen pixels (origin bottom-left), unrotated.
    engine::Rect screenRect;
    /// Degrees about the rectangle's pivot, summed from the canvas down.
    float rotationZ = 0.0f;
    engine::Vector2 pivot{0.5f, 0.5f};
    /// Screen pixels per canvas unit times the objects' scale, for font sizes.
    float scale = 1.0f;
    /// color x rendererColor x the canvas groups' alpha.
    engine::Color color;
    /// Draw only inside clipRect (RectMask2D) when set.
    bool clipped = false;
    engine::Rect clipRect;
};

class DrawList {
public:
    /// The active and enabled graphics of `canvas`, parent before children,
    /// siblings in order; nested canvases with overrideSorting and disabled
    /// nested canvases are left out (the first are listed on their own).
    /// Graphics whose alpha is 0 are kept (they may still catch touches).
    static void Collect(const Canvas& canvas, std::vector<DrawItem>& out);
};

} // namespace ui
