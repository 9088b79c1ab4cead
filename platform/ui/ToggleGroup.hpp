#pragma once
// Toggles of which at most one is on. Without allowSwitchOff exactly one is
// on once the group has started: the last one on cannot be switched off, and
// at start the first registered toggle is switched on if none is.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {

class Toggle;

class ToggleGroup final : public engine::Component {
public:
    /// True lets the last toggle on be switched off.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Switches every toggle off (allowed whatever allowSwitchOff says).
    void SetAllTogglesOff(bool sendCallback = true);
    /// Applies the group rule to the current values.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Called by a toggle switched on: switches the others off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    /// The active toggles of the group, in registration order.
    const std::vector<engine::Handle<Toggle>>& toggles() const { return toggles_; }

    void Start() override;
    void OnEnable() override;

private:
    std::vector<engine::Handle<Toggle>> toggles_;
};

} // namespace ui
