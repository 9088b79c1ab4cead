#pragma once
// The rectangle of a UI object.
//
// A UI object is a game object with a RectTransform component beside its
// engine::Transform. The engine transform keeps the hierarchy (parent,
// children, sibling order: later siblings draw on top), the scale (applied to
// the rectangle about its pivot, and inherited by the children) and the z
// rotation (drawing only; hit tests use the unrotated rectangle). Its
// localPosition is not used: the position comes from the anchors, pivot and
// anchoredPosition here, relative to the parent's rectangle, up to the root
// canvas. An object without a RectTransform under a canvas takes its
// parent's rectangle.
//
// Units: canvas units (the root canvas maps them to screen pixels through its
// scale factor); screen pixels have their origin at the lower-left corner.
// Everything is computed when asked, from the current values.
#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/ui/RectFrame.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public engine::Component {
public:
    /// Corners of the parent's rectangle the anchors sit at, 0 to 1.
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that anchoredPosition places, 0 to 1.
    engine::Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, canvas units.
    engine::Vector2 anchoredPosition;
    /// The size beyond the span of the anchors, canvas units.
    engine::Vector2 sizeDelta{100, 100};

    /// The RectTransform of an object; null for none.
    static RectTransform* Of(const engine::GameObject* go);

    /// Lower-left corner relative to the lower-left anchor, and the upper-right
    /// corner relative to the upper-right anchor.
    engine::Vector2 offsetMin() const;
    engine::Vector2 offsetMax() const;
    void SetOffsetMin(engine::Vector2 value);
    void SetOffsetMax(engine::Vector2 value);

    /// The rectangle in its own space: origin at the pivot, unscaled.
    engine::Rect rect() const;
    /// Where it sits on its root canvas.
    RectFrame Frame() const;
    /// In canvas units, from the root canvas's lower-left corner.
    engine::Rect WorldRect() const;
    /// In screen pixels.
    engine::Rect ScreenRect() const;
    /// The pivot in screen pixels.
    engine::Vector2 ScreenPosition() const;
    /// The pivot in world units: screen pixels on an overlay canvas, the
    /// camera's world on a camera or world-space canvas.
    engine::Vector3 WorldPosition() const;
    /// Moves anchoredPosition so that the pivot lands on `world`.
    void SetWorldPosition(engine::Vector3 world);
    /// A screen point in this rectangle's space (origin at the pivot); false,
    /// with the origin, when the point cannot be converted.
    bool ScreenPointToLocalPoint(engine::Vector2 screen, engine::Vector2& local) const;
    bool ContainsScreenPoint(engine::Vector2 screen) const { return ScreenRect().Contains(screen); }

    /// Sets sizeDelta so that the rectangle is `size` along `axis`.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The canvas this rectangle draws on (nearest above, itself included).
    Canvas* canvas() const;
    /// The parent's rectangle; null for none.
    RectTransform* parentRect() const;

    /// The frame of any transform (also one without a RectTransform).
    static RectFrame FrameOf(const engine::Transform* t);
};

} // namespace ui
