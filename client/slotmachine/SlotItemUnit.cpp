/*
 * Sends a reel symbol back to its row when it touches the recycling trigger. Awake looks for the
 * row on the direct parent only; without one, the trigger does nothing.
 */
#include "client/slotmachine/SlotItemUnit.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/slotmachine/SlotRowItem.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

void SlotItemUnit::Awake() {
    _thisPosition = transform();
    if (engine::Transform* parent = transform()->parent())
        if (auto* row = parent->gameObject()->GetComponent<SlotRowItem>()) _rowItems = row;
}

void SlotItemUnit::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) return;
    if (SlotRowItem* row = _rowItems.Get()) row->Recycle(*transform());
}
