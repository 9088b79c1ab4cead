#pragma once
// The base of the interactive widgets. It keeps the state the desktop draws
// (Normal, Highlighted, Pressed, Disabled) and tints its target graphic for
// that state (rendererColor, refreshed each late update).
//
// A widget takes part only while it is interactable: its own flag, and every
// canvas group above allowing interaction. A non-interactable widget still
// catches the touches that land on it (they do not reach what is below); it
// just does nothing with them.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerEventFilter.hpp"

namespace ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint };

/// The tints of the states, multiplied by colorMultiplier.
struct ColorBlock {
    engine::Color normalColor = engine::Color::white();
    engine::Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    engine::Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    engine::Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
};

class Selectable : public engine::Component, public PointerEventFilter {
public:
    /// False: the widget ignores touches (and draws as Disabled).
    bool interactable = true;
    /// How the state shows: by tinting targetGraphic, or not at all.
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// The graphic tinted for the state (usually the widget's own image).
    engine::Handle<Graphic> targetGraphic;

    /// Own flag and the canvas groups above.
    bool IsInteractable() const;
    /// Disabled when not interactable; Pressed while a pointer holds it;
    /// Highlighted while it is the selected object.
    SelectionState state() const;
    /// A pointer pressed it and has not been released.
    bool isPointerDown() const { return pointerDownCount_ > 0; }
    /// It is the event system's selected object.
    bool isSelected() const;
    /// Makes it the event system's selected object.
    void Select();
    /// The tint for the current state.
    engine::Color CurrentTint() const;

    bool HandlesPointer() const override { return true; }
    unsigned HandledPointerEvents() const override { return PointerEvents::Down | PointerEvents::Up; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    /// Whether a press selects it (an input field waits for the click).
    virtual bool SelectsOnPointerDown() const { return true; }
    /// The event system calls these when the selection moves to or from it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    /// Picks the target graphic on the same object when none was set.
    void FindTargetGraphic();

private:
    int pointerDownCount_ = 0;
};

} // namespace ui
