// Exposure seconds go out in hundredths, ties to the even hundredth, the tie
// judged on the single-precision product as the title's reports do.
#include <gtest/gtest.h>

#include "client/brand/BrandAnalytics.hpp"

namespace {

struct RoundingCase {
    float seconds;
    double sent;
};

TEST(BrandExposureRounding, TiesGoToTheEvenHundredth) {
    const RoundingCase cases[] = {
        {2.345f, 2.34}, {2.355f, 2.36}, {0.125f, 0.12}, {0.015f, 0.02}, {0.025f, 0.02}, {1.005f, 1.0},
        {12.345f, 12.34},
        // Not ties once in single precision: 13.500001 and 444.50003.
        {0.135f, 0.14}, {4.445f, 4.45},
        {3.0f, 3.0}, {0.0f, 0.0}, {0.004f, 0.0},
    };
    for (const RoundingCase& c : cases) EXPECT_DOUBLE_EQ(brand::RoundExposure(c.seconds), c.sent) << c.seconds;
}

} // namespace
