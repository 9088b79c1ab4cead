#pragma once
// The units of one ad format, one per placement, taken once from the format
// manager's direct children (also when asked before the manager starts), and
// the SDK subscription of that format. The SDK addresses ads by ad-unit id, so
// an event reaches every unit that carries the event's id.
#include <map>
#include <string>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/services/AdMediation.hpp"

/// `Unit` has a public `adsPlacement` of type `Placement` and `AdsId()`.
template <class Placement, class Unit>
class AdUnitTable {
public:
    /// The unit of a placement; null when the template left it out.
    Unit* Get(engine::Transform* managerTransform, Placement placement) {
        Collect(managerTransform);
        auto it = units_.find(placement);
        return it == units_.end() ? nullptr : it->second.Get();
    }
    /// Runs `fn` on every live unit.
    template <class Fn> void ForEach(engine::Transform* managerTransform, Fn fn) {
        Collect(managerTransform);
        for (auto& [placement, unit] : units_)
            if (unit) fn(*unit);
    }
    /// Runs `fn` on every live unit whose ad-unit id is `adUnitId`.
    template <class Fn> void ForId(engine::Transform* managerTransform, const std::string& adUnitId, Fn fn) {
        ForEach(managerTransform, [&](Unit& unit) {
            if (unit.AdsId() == adUnitId) fn(unit);
        });
    }

    /// Attaches `handlers` to the SDK unless attached already.
    void Subscribe(services::AdEventHandlers handlers) {
        if (!subscription_) subscription_ = services::AdMediation::DefaultInstance().Subscribe(std::move(handlers));
    }
    void Unsubscribe() {
        if (!subscription_) return;
        services::AdMediation::DefaultInstance().Unsubscribe(subscription_);
        subscription_ = 0;
    }

    /// Takes the units from the manager's children, once.
    void Collect(engine::Transform* managerTransform) {
        if (collected_) return;
        collected_ = true;
        for (engine::Transform* child : managerTransform->children())
            if (auto* unit = child->gameObject()->template GetComponent<Unit>()) units_[unit->adsPlacement] = unit;
    }

private:
    std::map<Placement, engine::Handle<Unit>> units_;
    bool collected_ = false;
    int subscription_ = 0;
};
