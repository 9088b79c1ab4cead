/*
 * Rounding, stepping and wrapping helpers whose code is shaped by the boundary cases: ties,
 * overshoot and negative input.
 */
#include "platform/engine/Mathf.hpp"

#include <algorithm>
#include <cfenv>

namespace engine {

double Mathf::RoundHalfEven(double v) {
    // nearbyint honours the current rounding mode; the default is to-nearest-even.
    if (std::fegetround() == FE_TONEAREST) return std::nearbyint(v);
    const double floor = std::floor(v);
    const double diff = v - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // An exact tie goes to the even neighbour: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and
    // becomes 4.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // Floor, unlike truncation, wraps negative t upward: t = -1 with length 3 gives -1 + 3 = 2.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // With length 3, t = 4 is past the peak and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

} // namespace engine
