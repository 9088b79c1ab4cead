/*
 * Turns the trigger's stay and exit callbacks into the IsGrounded flag, ignoring colliders that
 * carry neither floor tag.
 */
#include "client/games/slingshot/SlingshootGroundCheck.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/physics/Collider2D.hpp"

namespace {
bool IsFloor(const physics::Collider2D* other) {
    return other && (other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND) || other->CompareTag(CONSTANT_VARIABLE::TAG_NONACTIVE));
}
} // namespace

void SlingshootGroundCheck::OnTriggerStay2D(physics::Collider2D* other) {
    if (IsFloor(other)) IsGrounded = true;
}

void SlingshootGroundCheck::OnTriggerExit2D(physics::Collider2D* other) {
    // Leaving one floor while still over another clears the flag only until the next stay
    // callback.
    if (IsFloor(other)) IsGrounded = false;
}
