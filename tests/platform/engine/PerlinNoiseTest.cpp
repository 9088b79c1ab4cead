/*
 * Checks that the noise repeats for equal input, stays between 0 and 1 and changes smoothly, and
 * that its ease curve has the expected shape.
 */
#include <gtest/gtest.h>

#include "platform/engine/PerlinNoise.hpp"

namespace {

using engine::PerlinNoise;

TEST(PerlinNoise, StaysWithinZeroAndOneIsHalfOnWholePointsAndRepeats) {
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // The uneven steps land at different places within the cells. x runs from -50 to about
        // 224, so negative coordinates are covered too.
        const float x = static_cast<float>(i) * 0.137f - 50.0f;
        const float y = static_cast<float>(i) * 0.071f + 3.0f;
        const float v = PerlinNoise::Sample(x, y);
        low = std::min(low, v);
        high = std::max(high, v);
        EXPECT_EQ(v, PerlinNoise::Sample(x, y));
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.3f) << "it varies";
    // Whole-number points give the middle value, with a negative coordinate as well.
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(3.0f, -7.0f), 0.5f);
    // Smooth: a tiny step changes it only a little.
    EXPECT_NEAR(PerlinNoise::Sample(1.3f, 2.7f), PerlinNoise::Sample(1.301f, 2.7f), 0.01f);
}

TEST(PerlinNoise, TheEaseCurveIsFlatAtBothEnds) {
    EXPECT_EQ(PerlinNoise::EaseInOut(-1.0f), 0.0f);
    EXPECT_EQ(PerlinNoise::EaseInOut(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(PerlinNoise::EaseInOut(0.5f), 0.5f);
    // The curve is 3t^2 - 2t^3, here 0.1875 - 0.03125 = 0.15625. Inputs outside 0 to 1 are held at
    // the ends.
    EXPECT_FLOAT_EQ(PerlinNoise::EaseInOut(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_EQ(PerlinNoise::EaseInOut(1.0f), 1.0f);
    EXPECT_EQ(PerlinNoise::EaseInOut(2.0f), 1.0f);
}

} // namespace
