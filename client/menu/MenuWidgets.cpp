/*
 * Builds the menu's composite widgets from the platform's UI factories and hands them back for the
 * caller to fill and wire. The functions share no state: they take a parent and usually a
 * rectangle, create the root object there, then add the components and children that make it a
 * widget. Colours and the header and footer heights come from the constants in the header, so tabs
 * and pages line up with the same bars. TopCentre creates nothing and only computes a rectangle to
 * pass to the others.
 */
#include "client/menu/MenuWidgets.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace menu {

ui::Text* CreateLabel(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string text, float fontSize,
                      ui::TextAlignment alignment) {
    return ui::CreateText(std::move(name), parent, rect,
                          {.text = std::move(text), .fontSize = fontSize, .alignment = alignment, .color = kInk});
}

ui::Image* CreateTabCanvas(std::string name, engine::Transform* parent) {
    ui::Image* root = ui::CreateImage(std::move(name), parent, ui::RectSpec::Stretch(), {.color = kPaper});
    // The canvas starts as a full stretch and its edges are then pulled in. The top offset is
    // negative because it is measured from the parent's top edge: in a parent 1920 units high, 170
    // go to the header and 150 to the footer, leaving 1600.
    auto* rect = ui::RectTransform::Of(root->gameObject());
    rect->SetOffsetMax({0, -kHeaderHeight});
    rect->SetOffsetMin({0, kFooterHeight});
    return root;
}

ui::Button* CreateLabelButton(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string label,
                              engine::Color color, float fontSize) {
    ui::Button* button = ui::CreateButton(std::move(name), parent, rect, {.color = color}, std::move(label));
    // CreateButton makes the text itself, so the ink colour and size can only be set afterwards. A
    // button without a text is returned as it is.
    if (auto* text = button->GetComponentInChildren<ui::Text>(true)) {
        text->color = kInk;
        text->fontSize = fontSize;
    }
    return button;
}

ui::ScrollRect* CreateScrollList(std::string name, engine::Transform* parent, const ui::RectSpec& rect, bool horizontal,
                                 engine::Transform*& content, float spacing) {
    engine::GameObject* view = ui::CreateUIObject(std::move(name), parent, rect);
    // A transparent image so that drags anywhere on the view reach the scroll view.
    view->AddComponent<ui::Image>()->color = engine::Color{1, 1, 1, 0};
    // Clips the content to the view's rectangle; without it rows scrolled out would be drawn over
    // the neighbouring widgets.
    view->AddComponent<ui::RectMask2D>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->movementType = ui::MovementType::Clamped;
    // The content is pinned to the edge where the list starts, left or top, and stretched over the
    // other axis. The pivot sits on that same edge, so added children make the content grow to the
    // right or downwards while its start stays in place.
    ui::RectSpec contentRect = horizontal
        ? ui::RectSpec{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, 0}}
        : ui::RectSpec{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}};
    engine::GameObject* inner = ui::CreateUIObject("Content", view->transform(), contentRect);
    scroll->content = ui::RectTransform::Of(inner);
    auto* fitter = inner->AddComponent<ui::ContentSizeFitter>();
    if (horizontal) {
        auto* row = inner->AddComponent<ui::HorizontalLayoutGroup>();
        row->spacing = spacing;
        // The group positions the children but does not size them, so each child must bring its
        // own width and height.
        row->childForceExpandWidth = false;
        row->childControlWidth = false;
        row->childControlHeight = false;
        row->childAlignment = ui::TextAnchor::MiddleLeft;
        // Padding repeats the spacing at both ends of the scroll axis. It is stored as whole
        // numbers, so a spacing of 12.5 gives gaps of 12.5 but a padding of 12.
        row->padding = {static_cast<int>(spacing), static_cast<int>(spacing), 0, 0};
        // The fitter acts on the scroll axis alone. Three children 100 wide with spacing 20 give
        // 300 + 2 * 20 + 2 * 20 = 380 units of content.
        fitter->horizontalFit = ui::FitMode::PreferredSize;
    } else {
        auto* column = inner->AddComponent<ui::VerticalLayoutGroup>();
        column->spacing = spacing;
        column->childForceExpandHeight = false;
        column->childControlHeight = false;
        column->childControlWidth = false;
        column->childAlignment = ui::TextAnchor::UpperCenter;
        column->padding = {0, 0, static_cast<int>(spacing), static_cast<int>(spacing)};
        fitter->verticalFit = ui::FitMode::PreferredSize;
    }
    // List entries must be parented to this transform, not to the returned scroll view, or the
    // layout group will not place them.
    content = inner->transform();
    return scroll;
}

ui::Toggle* CreateToggle(std::string name, engine::Transform* parent, const ui::RectSpec& rect, std::string label,
                         ui::ToggleGroup* group) {
    ui::Image* background = ui::CreateImage(std::move(name), parent, rect, {.color = kMenuGreen});
    auto* toggle = background->gameObject()->AddComponent<ui::Toggle>();
    toggle->targetGraphic = background;
    // The mark ignores raycasts so that a tap on it still lands on the background, which carries
    // the toggle.
    ui::Image* mark = ui::CreateImage("Checkmark", background->transform(), ui::RectSpec::Stretch(6),
                                      {.color = kGold, .raycastTarget = false});
    toggle->graphic = mark;
    // Created after the mark, so the label is drawn over it when the toggle is on.
    ui::CreateText("Label", background->transform(), ui::RectSpec::Stretch(), {.text = std::move(label), .fontSize = 26});
    if (group) toggle->SetGroup(group);
    return toggle;
}

ui::Dropdown* CreateDropdown(std::string name, engine::Transform* parent, const ui::RectSpec& rect,
                             const std::vector<std::string>& options, float fontSize) {
    ui::Image* box = ui::CreateImage(std::move(name), parent, rect, {.color = engine::Color::white()});
    auto* dropdown = box->gameObject()->AddComponent<ui::Dropdown>();
    // The caption is assigned before the options are added, so the drop-down already has a text in
    // which to show the selected one.
    dropdown->captionText = ui::CreateText("Label", box->transform(), ui::RectSpec::Stretch(), {.fontSize = fontSize, .color = kInk});
    dropdown->AddOptions(options);
    return dropdown;
}

ui::RectSpec TopCentre(float x, float y, float width, float height) {
    // Both anchors are the same point, so sizeDelta is the full size and not a difference from the
    // parent. TopCentre(0, -100, 400, 80) is a 400 by 80 rectangle placed 100 units below the
    // parent's top edge.
    return {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {x, y}, .sizeDelta = {width, height}};
}

// The offset of 14 is half the dot's 28, which keeps a centred dot just inside the corner. It
// starts inactive, so the caller must keep the returned object and activate it.
engine::GameObject* CreateRedDot(engine::Transform* parent) {
    return ui::CreateImage("RedNotif", parent,
                           {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-14, -14},
                            .sizeDelta = {28, 28}, .active = false},
                           {.color = kRed, .raycastTarget = false})
        ->gameObject();
}

engine::GameObject* CreatePage(std::string name, engine::Transform* parent, engine::Color color) {
    ui::Image* page = ui::CreateImage(std::move(name), parent, ui::RectSpec::Stretch(), {.color = color});
    auto* rect = ui::RectTransform::Of(page->gameObject());
    // Pages take the back button, which hides the footer.
    rect->SetOffsetMax({0, -kHeaderHeight});
    return page->gameObject();
}

} // namespace menu
