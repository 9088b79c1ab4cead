/*
 * Holds toggles to the one-on rule through a list of registered handles, passing over handles that
 * resolve to null. A toggle that goes on reports to NotifyToggleOn, which switches the others off.
 * EnsureValidState repairs the whole set at start and on later enables.
 */
#include "platform/ui/ToggleGroup.hpp"

#include <algorithm>

#include "platform/ui/Toggle.hpp"

namespace ui {

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const auto& h : toggles_)
        if (Toggle* t = h.Get(); t && t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // Lifted for the loop so that the last toggle can go off too, then put back to the caller's
    // setting.
    const bool oldAllow = allowSwitchOff;
    allowSwitchOff = true;
    // A copy, because a callback that registers or unregisters a toggle would invalidate iterators
    // into toggles_.
    const auto snapshot = toggles_;
    for (const auto& h : snapshot)
        if (Toggle* t = h.Get()) t->Set(false, sendCallback);
    allowSwitchOff = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn()) {
        for (const auto& h : toggles_)
            if (Toggle* t = h.Get()) {
                t->SetIsOn(true);
                break;
            }
    }
    // Read after the step above. If the first and third toggles are on, the first stays on and the
    // third goes off.
    const auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& h : toggles_)
        if (h.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Handles that are no longer valid are swept out in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [toggle](const engine::Handle<Toggle>& h) { return !h.IsValid() || h.Get() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const auto snapshot = toggles_;
    for (const auto& h : snapshot) {
        Toggle* t = h.Get();
        if (t && t != toggle) t->Set(false, sendCallback);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() {
    if (started()) EnsureValidState();
}

} // namespace ui
