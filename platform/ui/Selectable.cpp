/*
 * Works out a widget's state afresh on request, from the interaction flags, a count of held
 * pointers and the event system's selection. Pointer events change the count, and the late update
 * turns the resulting state into a tint.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"

namespace ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::isSelected() const {
    const EventSystem* es = EventSystem::current();
    return es && es->currentSelectedGameObject() == gameObject();
}

// The first match wins: a held widget that stops being interactable shows Disabled, and one both
// held and selected shows Pressed.
SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown()) return SelectionState::Pressed;
    if (isSelected()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::EnsureCurrent()) es->SetSelectedGameObject(gameObject());
}

engine::Color Selectable::CurrentTint() const {
    engine::Color c = colors.normalColor;
    switch (state()) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales alpha too: 0.5 turns a disabled alpha of 0.502 into 0.251.
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnPointerDown(engine::PointerEventData& e) {
    if (!IsInteractable()) return;
    // Counting lets two fingers overlap: lifting one leaves the count at 1, so the widget stays
    // Pressed.
    ++pointerDownCount_;
    if (SelectsOnPointerDown()) Select();
}

void Selectable::OnPointerUp(engine::PointerEventData& e) {
    // A press refused while not interactable was not counted, so its release must not take the
    // count below zero.
    if (pointerDownCount_ > 0) --pointerDownCount_;
}

void Selectable::Awake() { FindTargetGraphic(); }

void Selectable::OnDisable() {
    pointerDownCount_ = 0;
    if (isSelected()) EventSystem::current()->SetSelectedGameObject(nullptr);
}

void Selectable::LateUpdate() {
    if (transition != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic.Get()) g->rendererColor = CurrentTint();
}

void Selectable::FindTargetGraphic() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

} // namespace ui
