#pragma once
// Which pointer events a component takes: by default the handlers its type
// overrides (the engine detects them), so that, for instance, a drag on a
// press-feedback component inside a scroll view goes on up to the scroll view.
// A component that derives from PointerEventFilter says it itself.
#include "platform/engine/EventData.hpp"

namespace engine {
class Component;
}

namespace ui {

/// Bits of PointerEventFilter::HandledPointerEvents.
namespace PointerEvents {
constexpr unsigned Down = 1u << 0;
constexpr unsigned Up = 1u << 1;
constexpr unsigned Click = 1u << 2;
/// Begin-drag, drag and end-drag go together.
constexpr unsigned Drag = 1u << 3;
constexpr unsigned All = Down | Up | Click | Drag;
} // namespace PointerEvents

class PointerEventFilter {
public:
    virtual ~PointerEventFilter() = default;
    /// The PointerEvents bits this component takes.
    virtual unsigned HandledPointerEvents() const = 0;
    /// False when dragging should start at the first move (sliders).
    virtual bool UsesDragThreshold() const { return true; }
    /// Told at pointer down when this component would receive the drag
    /// (a scroll view stops its fling here).
    virtual void OnInitializePotentialDrag(engine::PointerEventData& e) {}
};

/// The kinds `c` takes: 0 unless it handles pointers at all.
unsigned HandledPointerEvents(const engine::Component& c);

} // namespace ui
