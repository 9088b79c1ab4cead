#pragma once
// One result of a ray cast. The collider pointer is valid inside the call that
// asked only: keep a Handle to it for later.
#include "platform/engine/Vector2.hpp"

namespace engine {
class Transform;
}

namespace physics {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    engine::Vector2 point;  // world units
    engine::Vector2 normal; // unit surface normal at the point; zero for a point query
    float distance = 0;     // world units from the origin
    float fraction = 0;     // of the ray's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    engine::Transform* transform() const;
};

} // namespace physics
