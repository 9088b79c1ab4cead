/*
 * Builds UI objects from the spec structs by layering components on one base step. CreateUIObject
 * makes the game object and its RectTransform, and the canvas, text and image builders add their
 * own component to the result. CreateButton goes one layer further and builds on CreateImage. A
 * null object from the base step is passed up as null, so callers can test the pointer they get.
 */
#include "platform/ui/UIObject.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

engine::GameObject* CreateUIObject(std::string name, engine::Transform* parent, const RectSpec& def) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent, def.active);
    if (!go) return nullptr;
    // The spec's scale is two-dimensional, so z stays at 1.
    go->transform()->localScale = {def.scale.x, def.scale.y, 1};
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = def.anchorMin;
    rt->anchorMax = def.anchorMax;
    rt->pivot = def.pivot;
    rt->anchoredPosition = def.anchoredPosition;
    rt->sizeDelta = def.sizeDelta;
    return go;
}

Canvas* CreateCanvas(std::string name, engine::Transform* parent, const CanvasSpec& def) {
    // A canvas under a parent fills it, while a root canvas starts from the default centred rect.
    RectSpec rect = parent ? RectSpec::Stretch() : RectSpec{};
    rect.active = def.active;
    // World space overrides both cases above, parent or not. The whole rect is replaced, so
    // `active` has to be given again or an inactive canvas would come out active.
    if (def.renderMode == RenderMode::WorldSpace) rect = RectSpec{.sizeDelta = def.worldSize, .active = def.active};
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = def.renderMode;
    canvas->worldCamera = def.worldCamera;
    canvas->sortingLayerName = def.sortingLayerName;
    canvas->sortingOrder = def.sortingOrder;
    canvas->overrideSorting = def.overrideSorting;
    canvas->referenceResolution = def.referenceResolution;
    canvas->matchWidthOrHeight = def.matchWidthOrHeight;
    return canvas;
}

Text* CreateText(std::string name, engine::Transform* parent, const RectSpec& rect, const TextSpec& def) {
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* text = go->AddComponent<Text>();
    text->text = def.text;
    text->fontSize = def.fontSize;
    text->alignment = def.alignment;
    text->color = def.color;
    text->raycastTarget = def.raycastTarget;
    return text;
}

Image* CreateImage(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& def) {
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* image = go->AddComponent<Image>();
    image->sprite = def.sprite;
    image->color = def.color;
    image->type = def.type;
    image->raycastTarget = def.raycastTarget;
    return image;
}

Button* CreateButton(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& image,
                     std::string label) {
    Image* background = CreateImage(std::move(name), parent, rect, image);
    if (!background) return nullptr;
    auto* button = background->gameObject()->AddComponent<Button>();
    // The button and its graphic share one object, so the image is both the background and the
    // button's target.
    button->targetGraphic = background;
    // The label is a child of the background and stretches with no inset, so it follows the
    // button's size. An empty label creates no child.
    if (!label.empty()) CreateText("Text", background->transform(), RectSpec::Stretch(), {.text = std::move(label)});
    return button;
}

} // namespace ui
