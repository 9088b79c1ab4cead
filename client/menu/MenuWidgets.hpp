#pragma once
// Building blocks of the menu's scene and templates: the menu's colours,
// sorting orders and a few composite widgets.
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/ui/UIObject.hpp"

#include <vector>

namespace ui {
class Dropdown;
class ScrollRect;
class Toggle;
class ToggleGroup;
} // namespace ui

namespace menu {

// Draw order of the menu's canvases: the home tab, the created canvases, the
// header and footer over them, pop-ups of pages, the on-boarding tour.
constexpr int kOrderHome = 0;
constexpr int kOrderCreated = 10;
constexpr int kOrderUpDown = 20;
constexpr int kOrderPopup = 30;
constexpr int kOrderOnboarding = 60;

// Room the header and the footer take, in canvas units.
constexpr float kHeaderHeight = 170.0f;
constexpr float kFooterHeight = 150.0f;

inline const engine::Color kInk = engine::Color::FromBytes(40, 40, 40);
inline const engine::Color kPaper = engine::Color::FromBytes(250, 247, 240);
inline const engine::Color kMenuGreen = engine::Color::FromBytes(36, 92, 60);
inline const engine::Color kGold = engine::Color::FromBytes(250, 190, 40);
inline const engine::Color kGrey = engine::Color::FromBytes(190, 190, 190);
inline const engine::Color kRed = engine::Color::FromBytes(230, 50, 50);
/// The dark veil behind a panel that covers the menu.
inline const engine::Color kBackdrop{0, 0, 0, 0.6f};

/// A rectangle hanging from the top centre of its parent, `y` down from it (negative).
ui::RectSpec TopCentre(float x, float y, float width, float height);
/// A dark text.
ui::Text* CreateLabel(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string text, float fontSize,
                      ui::TextAlignment alignment = ui::TextAlignment::Center);
/// A button with a dark label.
ui::Button* CreateLabelButton(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string label,
                              engine::Color color = kGold, float fontSize = 32);
/// A scroll view of one axis whose content grows with its children (a
/// horizontal or vertical layout group and a size fitter); `content` receives
/// the content's transform.
ui::ScrollRect* CreateScrollList(std::string name, engine::Transform* parent, const ui::RectSpec& rect, bool horizontal,
                                 engine::Transform*& content, float spacing = 20);
/// A toggle with a label and a checkmark image, in `group` when given.
ui::Toggle* CreateToggle(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string label,
                         ui::ToggleGroup* group = nullptr);
/// A white drop-down box with a dark caption and `options`.
ui::Dropdown* CreateDropdown(std::string name, engine::Transform* parent, const ui::RectSpec& rect,
                             const std::vector<std::string>& options, float fontSize = 28);
/// A small red dot at the top right of `parent`, hidden.
engine::GameObject* CreateRedDot(engine::Transform* parent);
/// A footer tab's canvas: paper between the header and the footer.
ui::Image* CreateTabCanvas(std::string name, engine::Transform* parent);
/// A full-page panel of the menu under the header (pages hide the footer).
engine::GameObject* CreatePage(std::string name, engine::Transform* parent, engine::Color color = kPaper);

} // namespace menu
