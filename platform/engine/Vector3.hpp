/*
 * Value type for three-float vectors whose arithmetic is componentwise and returns new values,
 * apart from += and -=, which change the left side. The length-based helpers all go through
 * magnitude(), so z counts in them as much as x and y.
 */
#pragma once
#include <cmath>

#include "platform/engine/Vector2.hpp"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit both ways: a Vector2 gains z = 0, while converting back silently drops z, so a
    // round trip loses depth.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 normalized() const {
        const float m = magnitude();
        // Lengths of 1e-5 or less give the zero vector, which avoids dividing by zero; callers
        // can't assume a unit result.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Moves `current` toward `target` by at most `maxDistanceDelta`, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // Returning target itself makes arrival exact. The zero test matters when maxDistanceDelta
        // is negative, where d / m would divide by zero.
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        // From (0,0,0) toward (3,4,0) with a limit of 2, m is 5 and the result is (1.2, 1.6, 0).
        return current + d / m * maxDistanceDelta;
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Clamping rules out extrapolation: t = 1.5 acts as 1.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Exact float comparison without tolerance, z included.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

} // namespace engine
