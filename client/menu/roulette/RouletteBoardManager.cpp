/*
 * Drives the wheel through a three-state spin by changing its body's damping. SpinRoulette kicks
 * the wheel undamped, and SetIndexRoulette later names the slot and restores the damping saved in
 * Start. Update watches the speed, switches on that slot's collider at the limit and calls back
 * once the wheel has been braked to rest.
 */
#include "client/menu/roulette/RouletteBoardManager.hpp"

#include <cmath>

#include "client/menu/roulette/RouletteArrowDetector.hpp"
#include "client/menu/roulette/RouletteEdgeDetector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void RouletteBoardManager::Start() {
    const int children = contentParent ? contentParent->childCount() : 0;
    // 9 children give 8 slots, 0 to 7; an empty parent gives 0, not -1.
    _slotCount = children > 0 ? children - 1 : 0;
    _rouletteSlotCollider.clear();
    for (int i = 0; i < _slotCount; ++i)
        _rouletteSlotCollider.emplace_back(contentParent->GetChild(i)->gameObject()->GetComponent<physics::Collider2D>());
    // Read before the first spin, since a spin sets the body's damping to 0.
    if (thisRbd) _angularDrag = thisRbd->angularDamping();
}

void RouletteBoardManager::SpinRoulette() {
    if (state() != RouletteState::Iddle || !thisRbd) return;
    if (edgeJoint) edgeJoint->SetActive(true);
    thisRbd->SetAngularDamping(0.0f);
    // Clears what the last spin latched. ResetSensor also switches the pointer's sensor off, so it
    // cannot brake until the edge sensor arms it.
    if (rouletteArrow) rouletteArrow->ResetFlag();
    if (rouletteEdge) rouletteEdge->ResetSensor();
    thisRbd->AddTorque(torque, physics::ForceMode2D::Impulse);
    _state = static_cast<int>(RouletteState::BeginSpin);
}

void RouletteBoardManager::SetIndexRoulette(int slot) {
    _slotIndex = slot;
    if (thisRbd) thisRbd->SetAngularDamping(_angularDrag);
}

void RouletteBoardManager::Update() {
    if (!thisRbd) return;
    const float speed = std::fabs(thisRbd->angularVelocity());
    switch (state()) {
    case RouletteState::BeginSpin:
        if (speed > angularVelocLimit) return;
        // On at this speed until the pointer's brake takes it.
        thisRbd->SetAngularDamping(0.0f);
        SetSlotCollider(_slotIndex, true);
        _state = static_cast<int>(RouletteState::DetectCollider);
        return;
    case RouletteState::DetectCollider:
        if (speed > kStopSpeed) return;
        if (edgeJoint) edgeJoint->SetActive(false);
        // At rest before the callback runs, so the callback may start the next spin; SpinRoulette
        // ignores calls in the other states.
        _state = static_cast<int>(RouletteState::Iddle);
        SetSlotCollider(_slotIndex, false);
        // Runs a copy, so the callback may replace itself through SetCallStopCallback.
        if (std::function<void()> callback = _rouletteStopCallback) callback();
        return;
    case RouletteState::Iddle:
        return;
    }
}

void RouletteBoardManager::ResetRoulette() {
    if (edgeJoint) edgeJoint->SetActive(true);
    if (rouletteArrow) rouletteArrow->ResetFlag();
    if (rouletteEdge) rouletteEdge->ResetSensor();
    if (thisRbd) {
        thisRbd->SetAngularDamping(_angularDrag);
        thisRbd->SetAngularVelocity(0.0f);
        thisRbd->SetRotation(0.0f);
    }
    for (int i = 0; i < _slotCount; ++i) SetSlotCollider(i, false);
    _state = static_cast<int>(RouletteState::Iddle);
}

void RouletteBoardManager::SetSlotCollider(int slot, bool enabled) {
    if (slot < 0 || slot >= static_cast<int>(_rouletteSlotCollider.size())) return;
    if (physics::Collider2D* collider = _rouletteSlotCollider[static_cast<size_t>(slot)].Get()) collider->SetEnabled(enabled);
    else engine::Log::Warning("Roulette slot " + std::to_string(slot) + " has no collider");
}
