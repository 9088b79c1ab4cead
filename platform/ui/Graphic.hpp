#pragma once
// The base of everything a canvas draws (text, image, raw image). The desktop
// draws each active and enabled graphic in tree order with DrawColor().
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {

class Canvas;
class RectTransform;

class Graphic : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    /// Whether it catches touches (the event system's raycast).
    bool raycastTarget = true;
    /// Multiplied into color by the widgets that own this graphic (a
    /// selectable's state tint, a toggle's checkmark fade); white normally.
    engine::Color rendererColor = engine::Color::white();

    RectTransform* rectTransform() const;
    /// The canvas it draws on; null for none.
    Canvas* canvas() const;
    /// color x rendererColor, with the canvas groups' alpha multiplied in.
    engine::Color DrawColor() const;
    /// Called for a screen point inside the rectangle: false lets the touch
    /// pass (a graphic may narrow its rectangle). True by default.
    virtual bool IsRaycastLocationValid(engine::Vector2 screen) const { return true; }
};

/// Multiplies two colours channel by channel.
constexpr engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace ui
