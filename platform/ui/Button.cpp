/*
 * Runs the click handlers only while the button is usable, and marks the event used only when they
 * ran.
 */
#include "platform/ui/Button.hpp"

namespace ui {

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(engine::PointerEventData& e) {
    if (Press()) e.used = true;
}

} // namespace ui
