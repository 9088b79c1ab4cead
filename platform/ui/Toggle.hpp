#pragma once
// An on/off switch. A click flips it; in a group, switching one on switches
// the others off, and the group may refuse to switch its last one off.
// onValueChanged runs only when the value really changes.
#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Selectable.hpp"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    /// Runs with the new value.
    Event<bool> onValueChanged;
    /// The checkmark: shown (rendererColor alpha 1) while on, hidden while off.
    engine::Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    /// Sets the value under the group's rule; notifies on a change.
    void SetIsOn(bool value) { Set(value, true); }
    /// The same without onValueChanged (the group's others are still switched off).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins `group` (null leaves any group).
    void SetGroup(ToggleGroup* group);

    unsigned HandledPointerEvents() const override {
        return PointerEvents::Down | PointerEvents::Up | PointerEvents::Click;
    }
    void OnPointerClick(engine::PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Also keeps the checkmark in step with the value.
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    engine::Handle<ToggleGroup> group_;
};

} // namespace ui
