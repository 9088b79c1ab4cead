/*
 * Turns input events into two independent effects: text and pointer events end in ApplyColor,
 * selection events in MovePanel. Missing scene references are skipped one by one, so a form may
 * bind only some of them.
 */
#include "client/behaviour/InputFieldColorChanger.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

void InputFieldColorChanger::Awake() { _inputField = GetComponent<ui::InputField>(); }

void InputFieldColorChanger::Start() {
    // Text already present at start is coloured without waiting for an event.
    if (_inputField) ApplyColorFor(_inputField->text());
}

// A press highlights even an empty field; the next change or end of editing judges the text again.
void InputFieldColorChanger::OnPointerDown(engine::PointerEventData&) { ApplyColor(activeColor); }

void InputFieldColorChanger::OnChangeInput(const std::string& text) { ApplyColorFor(text); }

void InputFieldColorChanger::OnEndEdit(const std::string& text) { ApplyColorFor(text); }

void InputFieldColorChanger::OnSelectInput(float y) { MovePanel(y); }

void InputFieldColorChanger::OnDeselectInput(float y) { MovePanel(y); }

void InputFieldColorChanger::ApplyColorFor(const std::string& text) { ApplyColor(text.empty() ? defaultColor : activeColor); }

void InputFieldColorChanger::ApplyColor(engine::Color color) {
    if (imgBackground) imgBackground->color = color;
    if (txtTitle) txtTitle->color = color;
}

void InputFieldColorChanger::MovePanel(float y) {
    if (panelTransform) panelTransform->anchoredPosition = {0, y};
}
