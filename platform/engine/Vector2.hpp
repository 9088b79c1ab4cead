/*
 * Provides a two-float vector whose operators return new values, apart from the compound
 * assignments, which change the vector itself. Plain arithmetic is constexpr, while whatever needs
 * a square root or an arc cosine is not. Normalizing, angle and movement check for a tiny or zero
 * length before they divide.
 */
#pragma once
// Small value types of the 2D world: points, directions, sizes.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        const float m = magnitude();
        // At or below this length the result is the zero vector, so callers cannot count on a
        // length of 1.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// The angle between two directions in degrees, 0 to 180 (0 for a zero vector).
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        float c = Dot(from, to) / denominator;
        // Rounding can push the cosine just past 1 or -1, where acos gives NaN.
        c = c < -1 ? -1 : (c > 1 ? 1 : c);
        return std::acos(c) * 57.29577951308232f;
    }
    /// Moves `current` toward `target` by at most `maxDistanceDelta`, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d = target - current;
        const float m = d.magnitude();
        // Returning the target itself makes arrival exact and keeps a zero m out of the division.
        // From (0, 0) to (3, 4) with a limit of 2, m is 5 and the result is (1.2, 1.6).
        if (m <= maxDistanceDelta || m == 0.0f) return target;
        return current + d / m * maxDistanceDelta;
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamping keeps the result between a and b: from (0, 0) to (8, 4), t 0.25 gives (2, 1)
        // and t 3 gives b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares both floats exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace engine
