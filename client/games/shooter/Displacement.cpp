/*
 * Supplies the arithmetic shakes use on camera offsets, handling the move and the turn as two
 * separate vectors that never affect each other's length.
 */
#include "client/games/shooter/Displacement.hpp"

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"

namespace CameraShake {

namespace {
engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Dividing by a length near zero would blow rounding noise up into a full direction, so such a
// vector becomes zero.
engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length <= 1e-5f ? engine::Vector3{} : v * (1.0f / length);
}
} // namespace

Displacement Displacement::Scale(const Displacement& a, const Displacement& b) {
    return {Multiply(a.position, b.position), Multiply(a.eulerAngles, b.eulerAngles)};
}

Displacement Displacement::Lerp(const Displacement& a, const Displacement& b, float t) {
    const float k = engine::Mathf::Clamp01(t);
    return a + (b - a) * k;
}

Displacement Displacement::InsideUnitSpheres() {
    const engine::Vector3 position = engine::Random::insideUnitSphere();
    const engine::Vector3 angles = engine::Random::insideUnitSphere();
    return {position, angles};
}

Displacement Displacement::ScaledBy(float posScale, float rotScale) const {
    return {position * posScale, eulerAngles * rotScale};
}

// A move of {3, 4, 0} becomes {0.6, 0.8, 0} whatever the turn is.
Displacement Displacement::Normalized() const { return {UnitOrZero(position), UnitOrZero(eulerAngles)}; }

} // namespace CameraShake
