#pragma once
// A button: onClick runs when a press is released over it (EventSystem).
#include "platform/ui/Event.hpp"
#include "platform/ui/Selectable.hpp"

namespace ui {

class Button : public Selectable {
public:
    /// Runs on each click.
    Event<> onClick;

    /// Runs onClick as a click would: only while active, enabled and
    /// interactable. True when it ran.
    bool Press();

    unsigned HandledPointerEvents() const override {
        return PointerEvents::Down | PointerEvents::Up | PointerEvents::Click;
    }
    void OnPointerClick(engine::PointerEventData& e) override;
};

} // namespace ui
