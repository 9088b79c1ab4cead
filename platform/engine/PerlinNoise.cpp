/*
 * Computes noise by hashing the four corners of the unit cell around a point through a fixed
 * permutation, giving each corner a gradient and blending the four dot products with faded
 * weights. The table is built on first use and only read afterwards, so a result depends on the
 * coordinates alone. The pattern repeats every 256 units along both axes.
 */
#include "platform/engine/PerlinNoise.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A permutation of 0..255 shuffled once by a fixed linear congruential draw,
// doubled so that lookups of i + 1 never wrap.
std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // Uses the higher bits because the low bits of a generator modulo a power of two have
        // short periods.
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(base[static_cast<size_t>(i)], base[static_cast<size_t>(j)]);
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[static_cast<size_t>(i)] = base[static_cast<size_t>(i & 255)];
    return doubled;
}

const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = MakePermutation();
    return table;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease; t = 0.5 gives 0.125 *
// 4 = 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of one of eight unit-ish gradients with the offset (x, y).
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return x - y;
    case 2: return -x + y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

float PerlinNoise::Sample(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask wraps negative cells too: a floor of -1 becomes 255.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // The largest index is 255 + 256 = 511, the last entry of the doubled table.
    auto hash = [&](int i, int j) { return p[static_cast<size_t>(p[static_cast<size_t>(i)] + j)]; };
    const float bottom = Lerp(Gradient(hash(xi, yi), dx, dy), Gradient(hash(xi + 1, yi), dx - 1.0f, dy), u);
    const float top = Lerp(Gradient(hash(xi, yi + 1), dx, dy - 1.0f), Gradient(hash(xi + 1, yi + 1), dx - 1.0f, dy - 1.0f), u);
    // The raw value lies within -1..1; mapped onto 0..1.
    const float n = Lerp(bottom, top, v);
    const float mapped = (n + 1.0f) * 0.5f;
    return mapped < 0.0f ? 0.0f : (mapped > 1.0f ? 1.0f : mapped);
}

float PerlinNoise::EaseInOut(float t) {
    // The cubic turns back outside 0..1 (t = 2 would give -4), so both ends are cut off first.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return t * t * (3.0f - 2.0f * t);
}

} // namespace engine
