#pragma once
// Building UI trees in templates: small definition structs with designated
// initialisers, e.g.
//   auto* panel = ui::CreateUIObject("Panel", canvas->transform(), ui::RectSpec::Stretch());
//   auto* ok = ui::CreateButton("BtnOK", panel->transform(),
//                               {.anchoredPosition = {0, -200}, .sizeDelta = {300, 90}},
//                               {.sprite = "btn_green"}, "OK");
// Everything is in canvas units. Objects are created active unless `active`
// is false; components wake as they are added (inside a template's
// construction scope, once the tree is built).
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace ui {

class Button;

struct RectSpec {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{};
    engine::Vector2 sizeDelta{100, 100};
    engine::Vector2 scale{1, 1};
    bool active = true;

    /// Fills the parent, `inset` units inside each edge.
    static constexpr RectSpec Stretch(float inset = 0.0f) {
        RectSpec s;
        s.anchorMin = {0, 0};
        s.anchorMax = {1, 1};
        s.sizeDelta = {-2 * inset, -2 * inset};
        return s;
    }
};

struct CanvasSpec {
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    engine::Camera* worldCamera = nullptr;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    engine::Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    /// Canvas units, for a world-space canvas.
    engine::Vector2 worldSize{720, 1280};
    bool active = true;
};

struct TextSpec {
    std::string text{};
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    engine::Color color = engine::Color::white();
    bool raycastTarget = false;
};

struct ImageSpec {
    std::string sprite{};
    engine::Color color = engine::Color::white();
    ImageType type = ImageType::Simple;
    bool raycastTarget = true;
};

/// A game object with a RectTransform set from `def`.
engine::GameObject* CreateUIObject(std::string name, engine::Transform* parent, const RectSpec& def = {});
/// A canvas object (a root when `parent` is null).
Canvas* CreateCanvas(std::string name, engine::Transform* parent = nullptr, const CanvasSpec& def = {});
Text* CreateText(std::string name, engine::Transform* parent, const RectSpec& rect, const TextSpec& def);
Image* CreateImage(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& def = {});
/// An image with a button on it; with a label, a child "Text" filling it.
Button* CreateButton(std::string name, engine::Transform* parent, const RectSpec& rect, const ImageSpec& image = {},
                     std::string label = {});

} // namespace ui
