/*
 * Hides the parent box on the first recycler it meets during play, then calls the hook that the
 * box installed, which queues it for reuse.
 */
#include "client/games/boxjump/BoxJumpGameOverArea.hpp"

#include "client/match/GameManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

void BoxJumpGameOverArea::Start() {
    if (engine::Transform* parent = transform()->parent()) _thisParentObj = parent->gameObject();
}

// Clears the latch at each activation, so a box reused from the pool can be recycled again.
void BoxJumpGameOverArea::OnEnable() { _onContact = false; }

void BoxJumpGameOverArea::OnTriggerEnter2D(physics::Collider2D* other) {
    if (GameManagerPVP::IsGameOver || _onContact || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) return;
    _onContact = true;
    if (_thisParentObj) _thisParentObj->SetActive(false);
    if (EnqueueBoxMinion) EnqueueBoxMinion();
}
