/*
 * Converts points between canvas units, screen pixels and world space, and orders the canvases for
 * drawing. Size, scale and conversion calls on a nested canvas are passed to its root, whose
 * render mode and scale settings then decide the result. Enabled canvases sit in one shared list,
 * filled by OnEnable and emptied by OnDisable, from which the draw order is filtered and sorted on
 * request. LateUpdate copies the computed size into the RectTransform of a screen-space root.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/engine/SortingLayers.hpp"

namespace ui {

using engine::Vector2;
using engine::Vector3;

namespace {
// Each canvas takes the next number, which gives DrawsBefore a last tie-break.
uint64_t gNextSerial = 1;

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

// The search starts at the parent object, so a canvas never finds itself; null means it is a root.
const Canvas* ParentCanvas(const Canvas& c) {
    const engine::Transform* parent = c.transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool IsScreenSpace(RenderMode m) { return m != RenderMode::WorldSpace; }
} // namespace

Canvas::Canvas() : serial_(gNextSerial++) {}

// Takes the canvas off the shared list, which holds plain pointers and would otherwise keep a
// dangling one. Repeating the removal after an earlier OnDisable is harmless.
Canvas::~Canvas() { OnDisable(); }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* up = ParentCanvas(*c)) c = up;
    return c;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

// Blends the two ratios as logarithms, so twice as wide and half as high cancel out at match 0.5.
// With a 720 x 1280 reference, a 1440 x 1280 screen gives logs 1 and 0, a blend of 0.5 and a
// factor of about 1.41. Sizes that are not positive give 1, as their logarithm or ratio would be
// unusable.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (!IsScreenSpace(renderMode)) return 1.0f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logW + (logH - logW) * match);
}

// A 1080 x 1920 screen at the default reference has factor 1.5 and so measures 720 x 1280 units. A
// world-space canvas without a RectTransform has size zero.
Vector2 Canvas::canvasSize() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->canvasSize();
    if (!IsScreenSpace(renderMode)) {
        const RectTransform* rt = RectTransform::Of(gameObject());
        return rt ? rt->sizeDelta : Vector2{};
    }
    const float s = scaleFactor();
    return {static_cast<float>(engine::Screen::width()) / s, static_cast<float>(engine::Screen::height()) / s};
}

// A camera canvas with no worldCamera gets null, not the main camera; the conversions then use
// screen pixels as world coordinates.
engine::Camera* Canvas::viewCamera() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->viewCamera();
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (engine::Camera* cam = worldCamera.Get()) return cam;
    return renderMode == RenderMode::WorldSpace ? engine::Camera::main() : nullptr;
}

// pivotPoint is the pivot measured from the lower-left corner: a 200 x 100 canvas with pivot (0.5,
// 0.5) has it at (100, 50). The world conversions shift by it, because the transform's origin lies
// at the pivot.
RectFrame Canvas::RootFrame() const {
    RectFrame f;
    f.canvas = this;
    if (IsScreenSpace(renderMode)) {
        f.size = canvasSize();
        f.pivot = {0.5f, 0.5f};
    } else {
        const RectTransform* rt = RectTransform::Of(gameObject());
        f.size = rt ? rt->sizeDelta : Vector2{};
        f.pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
    }
    f.pivotPoint = {f.size.x * f.pivot.x, f.size.y * f.pivot.y};
    return f;
}

// A world-space canvas goes through world space and then its camera; with no camera, world x and y
// are taken as pixels.
Vector2 Canvas::CanvasToScreen(Vector2 c) const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->CanvasToScreen(c);
    if (IsScreenSpace(renderMode)) return c * scaleFactor();
    const Vector3 world = CanvasToWorld(c);
    if (engine::Camera* cam = viewCamera()) return cam->WorldToScreenPoint(world);
    return world;
}

// The inverse of CanvasToScreen. A world-space canvas drops the depth of the point in its own
// space, so the result is not a ray hit on a tilted canvas.
bool Canvas::ScreenToCanvas(Vector2 screen, Vector2& c) const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->ScreenToCanvas(screen, c);
    if (IsScreenSpace(renderMode)) {
        const float s = scaleFactor();
        if (s <= 0) {
            c = {};
            return false;
        }
        c = screen / s;
        return true;
    }
    engine::Camera* cam = viewCamera();
    const Vector3 world = cam ? cam->ScreenToWorldPoint(Vector3(screen)) : Vector3(screen);
    c = WorldToCanvas(world);
    return true;
}

Vector3 Canvas::CanvasToWorld(Vector2 c) const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->CanvasToWorld(c);
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay: return CanvasToScreen(c);
    case RenderMode::ScreenSpaceCamera: {
        const Vector2 screen = CanvasToScreen(c);
        if (engine::Camera* cam = viewCamera()) return cam->ScreenToWorldPoint(Vector3(screen));
        return screen;
    }
    case RenderMode::WorldSpace: break;
    }
    // Reached only for a world-space root. On a 200 x 100 canvas with a centred pivot, canvas
    // point (0, 0) becomes local (-100, -50).
    const RectFrame f = RootFrame();
    return transform()->TransformPoint(Vector3(c - f.pivotPoint));
}

Vector2 Canvas::WorldToCanvas(Vector3 world) const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->WorldToCanvas(world);
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay: {
        Vector2 c;
        ScreenToCanvas(world, c);
        return c;
    }
    case RenderMode::ScreenSpaceCamera: {
        const engine::Camera* cam = viewCamera();
        Vector2 c;
        ScreenToCanvas(cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world), c);
        return c;
    }
    case RenderMode::WorldSpace: break;
    }
    // Undoes CanvasToWorld: local space first, then the origin moves from the pivot back to the
    // lower-left corner.
    const RectFrame f = RootFrame();
    return Vector2(transform()->InverseTransformPoint(world)) + f.pivotPoint;
}

int Canvas::sortingLayerIndex() const {
    if (!overrideSorting && !isRootCanvas()) return rootCanvas()->sortingLayerIndex();
    return engine::SortingLayers::DrawIndexOf(sortingLayerName);
}

int Canvas::effectiveSortingOrder() const {
    if (!overrideSorting && !isRootCanvas()) return rootCanvas()->effectiveSortingOrder();
    return sortingOrder;
}

// Overlay status comes from the root, so the renderMode of a nested canvas has no say. The serials
// are unique, so two different canvases never compare equal and the sort gives the same order each
// time.
bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
    const bool overlayA = a.rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
    const bool overlayB = b.rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
    if (overlayA != overlayB) return !overlayA;
    // Overlay canvases sort by order alone, the others by layer first.
    if (!overlayA) {
        const int la = a.sortingLayerIndex(), lb = b.sortingLayerIndex();
        if (la != lb) return la < lb;
    }
    const int oa = a.effectiveSortingOrder(), ob = b.effectiveSortingOrder();
    if (oa != ob) return oa < ob;
    return a.serial_ < b.serial_;
}

// Walks all the canvases above each candidate, not just the nearest, because a disabled one at any
// height hides it. The old contents of `out` are cleared but its capacity stays.
void Canvas::CollectActiveCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled()) {
        if (!c->isActiveAndEnabled() || c->isDestroyPending()) continue;
        bool hidden = false;
        bool listed = c->overrideSorting;
        const Canvas* up = ParentCanvas(*c);
        if (!up) listed = true;
        // A disabled canvas hides the canvases nested in it.
        for (; up; up = ParentCanvas(*up))
            if (!up->enabled()) hidden = true;
        if (listed && !hidden) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return DrawsBefore(*a, *b); });
}

std::vector<Canvas*> Canvas::ActiveCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    CollectActiveCanvasesInDrawOrder(out);
    return out;
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    // The check keeps a canvas from being listed, and so drawn, twice if it is enabled again
    // without a disable between.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Touches need an event system as soon as there is something to touch.
    EventSystem::EnsureCurrent();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::LateUpdate() { SyncRectTransform(); }

// Places the rectangle over the whole screen: with both anchors at the lower-left corner and a
// centred pivot, a 720 x 1280 canvas gets position (360, 640). Values set by hand on these fields
// are overwritten at each LateUpdate. Nested and world-space canvases keep their own.
void Canvas::SyncRectTransform() {
    if (!IsScreenSpace(renderMode) || !isRootCanvas()) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    const Vector2 size = canvasSize();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = size * 0.5f;
}

} // namespace ui
