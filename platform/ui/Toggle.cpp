/*
 * Holds an on/off value and lets its group refuse a change or pass it on to the others. Clicks and
 * setters meet in Set, which settles the group's rule before it shows the checkmark and notifies.
 * Enabling registers the toggle with its group, and disabling removes it.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/ui/ToggleGroup.hpp"

namespace ui {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) group->RegisterToggle(this);
    // Joining a group with a toggle already on keeps only one on.
    if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before the group is asked, so that AnyTogglesOn sees this toggle as already off when
    // it is being switched off.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(this, notify);
        } else if (!g->allowSwitchOff && !g->AnyTogglesOn()) {
            // The group keeps its last toggle on; nothing changed.
            isOn_ = true;
            return;
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(engine::PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    e.used = true;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->rendererColor.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Must follow the base update: if graphic is also targetGraphic, the tint has just overwritten
    // its alpha.
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

} // namespace ui
