/*
 * Swaps the wheel's damping for a random value when a slot collider touches the sensor, on entry
 * or while already overlapping; the flag keeps that single draw until ResetFlag.
 */
#include "client/menu/roulette/RouletteArrowDetector.hpp"

#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void RouletteArrowDetector::OnTriggerEnter2D(physics::Collider2D* other) { Brake(other); }

void RouletteArrowDetector::OnTriggerStay2D(physics::Collider2D* other) { Brake(other); }

void RouletteArrowDetector::Brake(physics::Collider2D* other) {
    if (_flag || !other || !other->CompareTag(kSlotTag)) return;
    _flag = true;
    if (boardRigidbody) boardRigidbody->SetAngularDamping(engine::Random::Range(dragMin, dragMax));
}
