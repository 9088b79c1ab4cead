#pragma once
// What collision callbacks receive. The pointers are valid inside the call
// only: keep a Handle to anything needed later.
#include <array>

#include "platform/engine/Vector2.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace physics {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    engine::Vector2 point;  // world units
    engine::Vector2 normal; // unit, from the other collider toward this one
    float separation = 0;   // world units; negative while overlapping
};

/// One side's view of a contact: `collider` is the other one, `otherCollider`
/// the receiver's own (the names are the ones scripts expect).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // the other's body; null for a bodiless collider
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's own body
    engine::GameObject* gameObject = nullptr; // the other collider's object
    engine::Transform* transform = nullptr;
    /// The other's velocity minus the receiver's, units per second: before the
    /// step's response for an enter, after it for a stay and an exit.
    engine::Vector2 relativeVelocity;
    /// Contact points: up to 2 for an enter or a stay, none for an exit.
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

} // namespace physics
