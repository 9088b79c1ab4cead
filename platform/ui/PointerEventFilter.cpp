#include "platform/ui/PointerEventFilter.hpp"

#include "platform/engine/Component.hpp"

namespace ui {

unsigned HandledPointerEvents(const engine::Component& c) {
    if (!c.HandlesPointer()) return 0;
    if (const auto* filter = dynamic_cast<const PointerEventFilter*>(&c)) return filter->HandledPointerEvents();
    // Otherwise the handlers its type overrides; a component that only says it
    // handles pointers takes every kind.
    const unsigned overridden = c.overriddenPointerEvents();
    return overridden ? overridden : PointerEvents::All;
}

} // namespace ui
