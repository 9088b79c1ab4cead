/*
 * Looks up a graphic's rectangle and canvas through its game object on each call, and works out
 * its draw colour.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

engine::Color Graphic::DrawColor() const {
    engine::Color c = Multiply(color, rendererColor);
    // Group alpha scales only c.a, leaving the hue alone.
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

} // namespace ui
