#pragma once
// The numeric helpers the game rules rely on. Where a rule says single
// precision, half-to-even, truncation toward zero, floor or ceiling, it goes
// through these and nowhere else.
#include <cmath>
#include <cstdint>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    /// Half to even ("banker's rounding"): 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
    static double RoundHalfEven(double v);
    static float Round(float v) { return static_cast<float>(RoundHalfEven(v)); }
    /// Half to even, as the mobile engine's RoundToInt.
    static int RoundToInt(double v) { return static_cast<int>(RoundHalfEven(v)); }
    static int64_t RoundToLong(double v) { return static_cast<int64_t>(RoundHalfEven(v)); }
    static int FloorToInt(double v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(double v) { return static_cast<int>(std::ceil(v)); }
    /// Truncation toward zero, as a C# (int) cast.
    static int TruncToInt(double v) { return static_cast<int>(v); }
    static int64_t TruncToLong(double v) { return static_cast<int64_t>(v); }
    /// The value as a single-precision float, as C# float arithmetic keeps it.
    static constexpr float Single(double v) { return static_cast<float>(v); }

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
    static float MoveTowards(float current, float target, float maxDelta);
    static bool Approximately(float a, float b);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static constexpr float Abs(float v) { return v < 0 ? -v : v; }
    static constexpr float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
};

} // namespace engine
