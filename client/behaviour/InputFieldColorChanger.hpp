#pragma once
// Highlights a form's text input: its background and title take the active
// colour while the input holds text or is pressed, the default colour while it
// is empty; selecting and deselecting it moves the form's panel (so the
// field stays above the on-screen keyboard). Its operations are bound to the
// input's events in the template, with the form's y positions.
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Image;
class InputField;
class RectTransform;
class Text;
} // namespace ui

class InputFieldColorChanger : public engine::Component {
public:
    // Set in the template.
    engine::Handle<ui::RectTransform> panelTransform;
    engine::Handle<ui::Image> imgBackground;
    engine::Handle<ui::Text> txtTitle;
    engine::Color defaultColor = engine::Color::white();
    engine::Color activeColor = engine::Color::white();

    engine::Handle<ui::InputField> _inputField;  // on the same object, found on creation

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;

    void OnChangeInput(const std::string& text);
    void OnEndEdit(const std::string& text);
    /// Moves the panel to (0, y).
    void OnSelectInput(float y);
    void OnDeselectInput(float y);

private:
    void ApplyColorFor(const std::string& text);
    void ApplyColor(engine::Color color);
    void MovePanel(float y);
};
