/*
 * Switches the pointer's sensor on at the first contact with a slot collider, and ResetSensor
 * switches it off again; the flag makes further contacts before that reset do nothing.
 */
#include "client/menu/roulette/RouletteEdgeDetector.hpp"

#include "client/menu/roulette/RouletteArrowDetector.hpp"
#include "platform/physics/Collider2D.hpp"

void RouletteEdgeDetector::OnTriggerEnter2D(physics::Collider2D* other) { Arm(other); }

void RouletteEdgeDetector::OnTriggerStay2D(physics::Collider2D* other) { Arm(other); }

void RouletteEdgeDetector::Arm(physics::Collider2D* other) {
    if (_flag || !other || !other->CompareTag(RouletteArrowDetector::kSlotTag)) return;
    _flag = true;
    if (arrowDetector) arrowDetector->SetEnabled(true);
}

void RouletteEdgeDetector::ResetSensor() {
    if (arrowDetector) arrowDetector->SetEnabled(false);
    _flag = false;
}
