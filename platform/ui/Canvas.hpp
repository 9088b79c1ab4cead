#pragma once
// A canvas: the root of a UI tree, and how its units map to the screen.
//
// Screen-space canvases (overlay and camera) cover the screen. With
// ScaleWithScreenSize their units follow the reference resolution: the scale
// factor is 2^lerp(log2(w / refW), log2(h / refH), match), so the canvas is
// screen size / scale factor units large and a unit is scaleFactor pixels. A
// camera canvas maps like an overlay one; its camera only places it in the
// world (RectTransform::WorldPosition). A world-space canvas is as large as
// its RectTransform and is seen through its camera (the main camera when it
// has none).
//
// Draw order (ActiveCanvasesInDrawOrder, back to front): camera and world
// canvases first, overlay canvases over them; then the sorting layer
// (SortingLayers), then sortingOrder, then creation. Only root canvases and
// nested canvases with overrideSorting are listed; a nested canvas without it
// draws as part of its parent. Within a canvas, the tree draws parent first,
// children in sibling order, so the last sibling is on top.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/ui/RectFrame.hpp"

namespace ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public engine::Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a camera or world-space canvas.
    engine::Handle<engine::Camera> worldCamera;
    /// World units in front of the camera, for a camera canvas.
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// A nested canvas with its own place in the draw order.
    bool overrideSorting = false;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// Canvas units of the screen the layout was made for (portrait phone).
    engine::Vector2 referenceResolution{720, 1280};
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0.5f;
    /// Pixels per unit with ConstantPixelSize.
    float constantScaleFactor = 1.0f;

    /// Screen pixels per canvas unit (1 for a world-space canvas).
    float scaleFactor() const;
    /// Size in canvas units.
    engine::Vector2 canvasSize() const;
    bool isRootCanvas() const;
    /// The topmost canvas above (itself when root).
    const Canvas* rootCanvas() const;
    /// The camera that sees it: worldCamera, else the main camera for a world
    /// canvas; null for an overlay canvas.
    engine::Camera* viewCamera() const;

    /// Canvas units (from the lower-left corner) to screen pixels and back;
    /// false when the point cannot be converted.
    engine::Vector2 CanvasToScreen(engine::Vector2 canvasPoint) const;
    bool ScreenToCanvas(engine::Vector2 screen, engine::Vector2& canvasPoint) const;
    /// Canvas units to world units and back (see RectTransform::WorldPosition).
    engine::Vector3 CanvasToWorld(engine::Vector2 canvasPoint) const;
    engine::Vector2 WorldToCanvas(engine::Vector3 world) const;
    /// The frame of the canvas object itself.
    RectFrame RootFrame() const;

    /// The sorting layer index, order and creation rank this canvas draws
    /// with (a nested canvas without overrideSorting uses its root's).
    int sortingLayerIndex() const;
    int effectiveSortingOrder() const;
    uint64_t creationSerial() const { return serial_; }

    /// Active canvases, back to front (see the header comment).
    static std::vector<Canvas*> ActiveCanvasesInDrawOrder();
    /// The same into a reused vector (no allocation once it has grown).
    static void CollectActiveCanvasesInDrawOrder(std::vector<Canvas*>& out);
    /// True when `a` draws before (under) `b`.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);

    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the canvas object's RectTransform at the canvas size.
    void LateUpdate() override;

private:
    void SyncRectTransform();
    uint64_t serial_;
};

} // namespace ui
