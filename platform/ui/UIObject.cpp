#include "platform/ui/UIObject.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {

engine::GameObject* CreateUIObject(std::string name, engine::Transform* parent, const RectSpec& spec) {
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent, spec.active);
    if (!go) return nullptr;
    go->transform()->localScale = {spec.scale.x, spec.scale.y, 1};
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = spec.anchorMin;
    rt->anchorMax = spec.anchorMax;
    rt->pivot = spec.pivot;
    rt->anchoredPosition = spec.anchoredPosition;
    rt->sizeDelta = spec.sizeDelta;
    return go;
}

Canvas* CreateCanvas(std::string name, engine::Transform* parent, const CanvasSpec& spec) {
    RectSpec rect = parent ? RectSpec::Stretch() : RectSpec{};
    rect.active = spec.active;
    if (spec.renderMode == RenderMode::WorldSpace) rect = RectSpec{.sizeDelta = spec.worldSize, .active = spec.active};
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = spec.renderMode;
    canvas->worldCamera = spec.worldCamera;
    canvas->sortingLayerName = spec.sortingLayerName;
    canvas->sortingOrder = spec.sortingOrder;
    canvas->overrideSorting = spec.overrideSorting;
    canvas->referenceResolution = spec.referenceResolution;
    canvas->matchWidthOrHeight = spec.matchWidthOrHeight;
    return canvas;
}

Text* CreateText(std::string name, engine::Transform* parent, const RectSpec& rect, const TextSpec& spec) {
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* text = go->AddComponent<Text>();
    text->text = spec.text;
    text->fontSize = spec.fontSize;
    text->alignment = spec.alignment;
    text->color = spec.color;
    text->raycastTarget = spec.raycastTarget;
    return text;
}

Image* CreateImage(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& spec) {
    engine::GameObject* go = CreateUIObject(std::move(name), parent, rect);
    if (!go) return nullptr;
    auto* image = go->AddComponent<Image>();
    image->sprite = spec.sprite;
    image->color = spec.color;
    image->type = spec.type;
    image->raycastTarget = spec.raycastTarget;
    return image;
}

Button* CreateButton(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& image,
                     std::string label) {
    Image* background = CreateImage(std::move(name), parent, rect, image);
    if (!background) return nullptr;
    auto* button = background->gameObject()->AddComponent<Button>();
    button->targetGraphic = background;
    if (!label.empty()) CreateText("Text", background->transform(), RectSpec::Stretch(), {.text = std::move(label)});
    return button;
}

} // namespace ui
