/*
 * Answers how large an object wants to be on one axis by letting its enabled components bid for
 * the value. Property gathers the bids from layout elements, groups and texts, and the public size
 * getters build on it. A group bids its stored totals, so CalculateLayoutInput must have run for
 * that axis first.
 */
#include "platform/ui/LayoutUtility.hpp"

#include <climits>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/Text.hpp"

namespace ui {
namespace {
enum class Which { Min, Preferred, Flexible };

// Returns 0 when no source sets a value. If a text prefers 120 and a LayoutElement of priority 1
// says 80, the result is 80; if the element's value is -1, its bid is skipped and 120 stands.
float Property(const RectTransform& rt, Axis axis, Which which) {
    const bool h = axis == Axis::Horizontal;
    int bestPriority = INT_MIN;
    float best = 0.0f;
    auto offer = [&](int priority, float v) {
        if (v < 0) return; // not set by this source
        if (priority > bestPriority) {
            bestPriority = priority;
            best = v;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    };
    for (const auto& c : rt.gameObject()->components()) {
        if (!c->enabled() || c->isDestroyPending()) continue;
        if (const auto* e = dynamic_cast<const LayoutElement*>(c.get())) {
            if (e->ignoreLayout) continue;
            switch (which) {
            case Which::Min: offer(e->layoutPriority, h ? e->minWidth : e->minHeight); break;
            case Which::Preferred: offer(e->layoutPriority, h ? e->preferredWidth : e->preferredHeight); break;
            case Which::Flexible: offer(e->layoutPriority, h ? e->flexibleWidth : e->flexibleHeight); break;
            }
        } else if (const auto* g = dynamic_cast<const LayoutGroup*>(c.get())) {
            switch (which) {
            case Which::Min: offer(0, g->minSize(axis)); break;
            case Which::Preferred: offer(0, g->preferredSize(axis)); break;
            case Which::Flexible: offer(0, g->flexibleSize(axis)); break;
            }
        } else if (const auto* t = dynamic_cast<const Text*>(c.get())) {
            switch (which) {
            // Not the same as making no bid: this 0 beats a LayoutElement whose layoutPriority is
            // negative.
            case Which::Min: offer(0, 0.0f); break;
            case Which::Preferred: offer(0, h ? t->preferredWidth() : t->preferredHeight()); break;
            case Which::Flexible: break;
            }
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) { return Property(rt, axis, Which::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
    const float min = GetMinSize(rt, axis);
    const float preferred = Property(rt, axis, Which::Preferred);
    // A minimum of 100 lifts a preferred size of 60 to 100.
    return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) { return Property(rt, axis, Which::Flexible); }

bool LayoutUtility::IsIgnored(const RectTransform& rt) {
    for (const auto& c : rt.gameObject()->components())
        if (const auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->enabled() && e->ignoreLayout) return true;
    return false;
}

} // namespace ui
