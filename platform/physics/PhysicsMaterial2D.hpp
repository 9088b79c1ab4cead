#pragma once
// How a collider's surface meets another. A value: each collider keeps its own
// copy, and swapping it at run time also changes the contacts already touching.
// Per pair, friction mixes as the square root of the product and bounciness as
// the larger of the two.
namespace physics {

struct PhysicsMaterial2D {
    float friction = 0.4f;   // Coulomb coefficient, 0 = ice
    float bounciness = 0.0f; // restitution: 0 = no bounce, 1 = elastic
};

} // namespace physics
