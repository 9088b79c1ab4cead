#pragma once
// A camera offset: a move and a turn (degrees), with the arithmetic shakes need.
#include "platform/engine/Vector3.hpp"

namespace CameraShake {

struct Displacement {
    engine::Vector3 position{};
    engine::Vector3 eulerAngles{};

    static Displacement Zero() { return {}; }
    /// Component-wise product of two displacements.
    static Displacement Scale(const Displacement& a, const Displacement& b);
    /// From a to b by t, t held within 0..1.
    static Displacement Lerp(const Displacement& a, const Displacement& b, float t);
    /// Each part a random point inside the unit sphere (position drawn first).
    static Displacement InsideUnitSpheres();

    Displacement ScaledBy(float posScale, float rotScale) const;
    /// Each part scaled to length 1; a part of length 1e-5 or less becomes zero.
    Displacement Normalized() const;

    Displacement operator+(const Displacement& o) const { return {position + o.position, eulerAngles + o.eulerAngles}; }
    Displacement operator-(const Displacement& o) const { return {position - o.position, eulerAngles - o.eulerAngles}; }
    Displacement operator-() const { return {position * -1.0f, eulerAngles * -1.0f}; }
    Displacement operator*(float k) const { return {position * k, eulerAngles * k}; }
    Displacement operator/(float k) const { return {position * (1.0f / k), eulerAngles * (1.0f / k)}; }
};

inline Displacement operator*(float k, const Displacement& d) { return d * k; }

} // namespace CameraShake
