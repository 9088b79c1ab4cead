#include "platform/desktop/WindowLayout.hpp"

#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.hpp"

namespace desktop {
namespace {

TEST(WindowLayoutTest, WindowFitsNinetyPercentOfTheDesktopWithTheDeviceAspect) {
    struct Case {
        PixelSize portrait;
        bool landscape;
        PixelSize desktop;
        float scale;
        PixelSize expected;
    };
    const Case cases[] = {
        // Tall desktop: the height limits (0.9 * 1000 = 900 high, 900 * 9/16 wide).
        {{720, 1280}, false, {1280, 1000}, 0, {506, 900}},
        // Landscape turns the device: the width limits now.
        {{720, 1280}, true, {1280, 1000}, 0, {1152, 648}},
        // A narrow desktop limits the width even in portrait.
        {{720, 1280}, false, {400, 2000}, 0, {360, 640}},
        // A given scale wins over fitting.
        {{720, 1280}, false, {1280, 1000}, 0.5f, {360, 640}},
        {{720, 1280}, true, {1280, 1000}, 0.25f, {320, 180}},
        // No desktop size known: half the device size.
        {{720, 1280}, false, {0, 0}, 0, {360, 640}},
        // A nonsense device size falls back to the phone's.
        {{0, -5}, false, {0, 0}, 1.0f, {720, 1280}},
    };
    for (const Case& c : cases) {
        const PixelSize got = FitWindowSize(c.portrait, c.landscape, c.desktop, c.scale);
        EXPECT_EQ(got, c.expected) << c.portrait.width << "x" << c.portrait.height << " landscape=" << c.landscape
                                   << " scale=" << c.scale << ": got " << got.width << "x" << got.height;
    }
}

TEST(WindowLayoutTest, MappingFlipsTheVerticalAxisAndScalesBothWays) {
    const ViewMapping m({720, 1280}, {360, 640});
    EXPECT_FLOAT_EQ(m.scale(), 0.5f);
    // Screen origin is bottom-left, window origin top-left.
    EXPECT_EQ(m.ToWindow({0, 0}), engine::Vector2(0, 640));
    EXPECT_EQ(m.ToWindow({720, 1280}), engine::Vector2(360, 0));
    EXPECT_EQ(m.ToWindow({100, 200}), engine::Vector2(50, 540));
    EXPECT_EQ(m.ToScreen({50, 540}), engine::Vector2(100, 200));
    // Degenerate sizes do not divide by zero.
    const ViewMapping zero({0, 0}, {0, 0});
    EXPECT_EQ(zero.ToScreen({1, 1}), engine::Vector2(1, 0));
}

TEST(FramePacerTest, IntervalFollowsTargetFrameRateOrVerticalSync) {
    struct Case {
        int target, vsync, refresh;
        int64_t expected;
    };
    const Case cases[] = {
        {60, 0, 144, 16666}, {30, 0, 60, 33333}, {-1, 0, 60, 16666}, {0, 0, 60, 16666},
        // Vertical sync overrides the target: the display's rate over the count.
        {30, 1, 120, 8333},  {60, 2, 60, 33333}, {60, 1, 0, 16666},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::FrameInterval(c.target, c.vsync, c.refresh), c.expected)
            << c.target << " fps, vsync " << c.vsync << ", " << c.refresh << " Hz";
}

TEST(FramePacerTest, SleepsToAFixedScheduleAndStartsAfreshWhenFarBehind) {
    FramePacer p;
    p.SetInterval(10000);
    EXPECT_EQ(p.WaitAfterFrame(0), 10000);        // next frame at 10 ms
    EXPECT_EQ(p.WaitAfterFrame(13000), 7000);     // frame took 3 ms: sleep to 20 ms
    EXPECT_EQ(p.WaitAfterFrame(31000), 0);        // 1 ms late: no sleep, schedule kept
    EXPECT_EQ(p.WaitAfterFrame(35000), 5000);     // back on the 40 ms slot
    EXPECT_EQ(p.WaitAfterFrame(100000), 0);       // 50 ms late: reschedule from now
    EXPECT_EQ(p.WaitAfterFrame(101000), 9000);    // next slot 110 ms, not a burst of catch-up frames
    p.Reset();
    EXPECT_EQ(p.WaitAfterFrame(500000), 10000);
}

} // namespace
} // namespace desktop
