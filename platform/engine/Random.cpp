/*
 * Draws share one process-wide state: a queued scripted value is used first, and the seeded
 * generator advances only when the queue is empty. Integer and float draws take from the same
 * queue and generator, so adding or reordering a draw shifts the results of those after it. The
 * state has no lock, so calls must not overlap across threads.
 */
#include "platform/engine/Random.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {
struct RandomState {
    // Kept beside the generator, which cannot report its seed; both defaults must match.
    uint64_t seed = 12345;
    std::mt19937_64 generator{12345};
    std::deque<double> scripted;
};
RandomState& State() {
    static RandomState state;
    return state;
}
bool TakeScripted(double& out) {
    auto& s = State();
    if (s.scripted.empty()) return false;
    out = s.scripted.front();
    s.scripted.pop_front();
    return true;
}
} // namespace

void Random::InitState(uint64_t seed) {
    auto& s = State();
    s.seed = seed;
    s.generator.seed(seed);
    s.scripted.clear();
}

uint64_t Random::Seed() { return State().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up neither a scripted value nor generator output.
    if (maxExclusive <= minInclusive) return minInclusive;
    double scripted;
    // A scripted 9.7 for Range(0, 5) truncates to 9 and is clamped to 4.
    if (TakeScripted(scripted)) return std::clamp(static_cast<int>(scripted), minInclusive, maxExclusive - 1);
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(State().generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    double scripted;
    if (TakeScripted(scripted)) return std::clamp(static_cast<float>(scripted), minInclusive, maxInclusive);
    // 24 random bits spread over the closed interval, so both ends can come up.
    const uint64_t bits = State().generator() >> 40;
    const double t = static_cast<double>(bits) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

Vector3 Random::insideUnitSphere() {
    // Each draw has its own statement because C++ leaves the evaluation order of function
    // arguments open.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 360.0f) * 0.017453292519943295f;
    // The cube root spreads points evenly by volume: half the radius holds an eighth of the ball,
    // and a draw of 0.125 gives 0.5.
    const float radius = std::cbrt(value());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(ring * std::cos(angle), ring * std::sin(angle), z) * radius;
}

void Random::Script(std::initializer_list<double> values) {
    auto& s = State();
    s.scripted.insert(s.scripted.end(), values.begin(), values.end());
}

void Random::ClearScript() { State().scripted.clear(); }
size_t Random::ScriptedRemaining() { return State().scripted.size(); }

} // namespace engine
