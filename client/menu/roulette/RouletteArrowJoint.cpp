/*
 * Reacts to each peg that enters the flap's trigger by counting it, pushing the flap's body and
 * playing a sound; a missing body or global scene skips only its own part.
 */
#include "client/menu/roulette/RouletteArrowJoint.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void RouletteArrowJoint::Awake() { _thisRbd = GetComponent<physics::Rigidbody2D>(); }

void RouletteArrowJoint::OnTriggerEnter2D(physics::Collider2D* other) {
    if (!other || !other->CompareTag(kPegTag)) return;
    ++_ticks;
    if (_thisRbd) _thisRbd->AddTorque(torque, physics::ForceMode2D::Impulse);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(clipArrow);
}
