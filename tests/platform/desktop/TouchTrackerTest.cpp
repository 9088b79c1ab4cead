/*
 * Pushes pointer events into a tracker and takes them out one frame at a time as touches with a
 * phase, a position and a delta. A pointer shows at most one phase per frame, so events that would
 * need two are held back for later frames in their order. Moves within a frame are summed, and a
 * held pointer without events is still reported. Each test depends on how many frames it takes,
 * since every take moves the tracker on.
 */
#include "platform/desktop/TouchTracker.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using engine::TouchPhase;
using Kind = PointerEvent::Kind;

// Both events are queued before the first frame. The down is shown at once and the up waits for
// the second frame, so code that looks once per frame cannot miss the click. The third frame is
// empty and nothing stays pending.
TEST(TouchTrackerTest, AClickWithinOneFrameStillShowsBeganThenEnded) {
    TouchTracker t;
    t.Push({Kind::Down, 0, {10, 20}});
    t.Push({Kind::Up, 0, {10, 20}});
    auto f1 = t.TakeFrame();
    ASSERT_EQ(f1.size(), 1u);
    EXPECT_EQ(f1[0].phase, TouchPhase::Began);
    EXPECT_EQ(f1[0].position, engine::Vector2(10, 20));
    auto f2 = t.TakeFrame();
    ASSERT_EQ(f2.size(), 1u);
    EXPECT_EQ(f2[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(t.TakeFrame().empty());
    EXPECT_EQ(t.pendingEvents(), 0u);
}

TEST(TouchTrackerTest, DragMovesWithDeltaAndHoldsStationaryBetweenMoves) {
    TouchTracker t;
    t.Push({Kind::Down, 0, {0, 0}});
    EXPECT_EQ(t.TakeFrame()[0].phase, TouchPhase::Began);
    t.Push({Kind::Move, 0, {5, 0}});
    // From (0, 0) through (5, 0) to (8, 4) the frame reports the total of (8, 4), not just the
    // last step of (3, 4).
    t.Push({Kind::Move, 0, {8, 4}}); // two moves in a frame add up
    auto moved = t.TakeFrame();
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].deltaPosition, engine::Vector2(8, 4));
    auto still = t.TakeFrame();
    EXPECT_EQ(still[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(still[0].deltaPosition, engine::Vector2(0, 0));
    EXPECT_TRUE(t.IsDown(0));
    // The up arrives at a new position: the last move ended at x = 8, so the ended touch still
    // carries a delta of 1.
    t.Push({Kind::Up, 0, {9, 4}});
    auto up = t.TakeFrame();
    EXPECT_EQ(up[0].phase, TouchPhase::Ended);
    EXPECT_EQ(up[0].deltaPosition, engine::Vector2(1, 0));
    EXPECT_FALSE(t.IsDown(0));
}

TEST(TouchTrackerTest, HoverAndStrayUpsMakeNoTouchAndPointersStayApart) {
    TouchTracker t;
    // Neither pointer is down, so both events are dropped and leave no state that could disturb
    // the touches below.
    t.Push({Kind::Move, 0, {3, 3}}); // a mouse moving with no button held
    t.Push({Kind::Up, 2, {3, 3}});   // an up for a finger that never went down
    EXPECT_TRUE(t.TakeFrame().empty());

    t.Push({Kind::Down, 0, {1, 1}});
    t.Push({Kind::Down, 1, {50, 50}});
    auto both = t.TakeFrame();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].fingerId, 0);
    EXPECT_EQ(both[1].fingerId, 1);
    t.Push({Kind::Up, 1, {50, 50}});
    // Pointer 0 had no event but is still listed, because a frame holds each pointer that is down.
    auto oneUp = t.TakeFrame();
    ASSERT_EQ(oneUp.size(), 2u);
    EXPECT_EQ(oneUp[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(oneUp[1].phase, TouchPhase::Ended);
    // An ended touch is shown for one frame; after that just pointer 0 is left.
    EXPECT_EQ(t.TakeFrame().size(), 1u);
}

TEST(TouchTrackerTest, EventsAfterADeferredOneKeepTheirOrder) {
    TouchTracker t;
    // Down, up, down again: three frames, in that order.
    t.Push({Kind::Down, 0, {1, 1}});
    t.Push({Kind::Up, 0, {1, 1}});
    // This second down must wait behind the up that is itself held back. Overtaking it would merge
    // the two presses into one.
    t.Push({Kind::Down, 0, {7, 7}});
    EXPECT_EQ(t.TakeFrame()[0].phase, TouchPhase::Began);
    EXPECT_EQ(t.TakeFrame()[0].phase, TouchPhase::Ended);
    auto third = t.TakeFrame();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].phase, TouchPhase::Began);
    EXPECT_EQ(third[0].position, engine::Vector2(7, 7));
}

TEST(TouchTrackerTest, CancelAllEndsHeldPointersWithCanceled) {
    TouchTracker t;
    t.Push({Kind::Down, 0, {1, 1}});
    // Delivers the began phase, so the pointer counts as held when everything is cancelled.
    t.TakeFrame();
    t.CancelAll();
    auto f = t.TakeFrame();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].phase, TouchPhase::Canceled);
    // A cancelled touch, like an ended one, is reported once and then gone.
    EXPECT_TRUE(t.TakeFrame().empty());
}

} // namespace
} // namespace desktop
