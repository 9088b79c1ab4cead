/*
 * Checks the geometry of the minion field and how minions come into it. The entry limits are
 * measured through the camera when the match starts, and the start places, the band for score
 * texts and the border walls all derive from them. An entry takes three draws in a fixed order:
 * the side, the place along that edge, and the drift. Scripting those three fixes the whole entry,
 * so position and speed can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/games/minion/MinionFieldBorder.hpp"
#include "client/games/minion/MinionNormalBehaviour.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/client/games/minion/MinionMatchTest.hpp"

namespace testing_support {
namespace {

using MinionEntry = MinionMatchTest;

TEST_F(MinionEntry, TheEntryLimitsComeFromTheCameraAtTheScreensSize) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    const engine::Camera* cam = engine::Camera::main();
    const float width = static_cast<float>(engine::Screen::width());
    // Measured in screen pixels: 50 beyond the right edge for side entries, 80 inside it for
    // entries from above and below.
    EXPECT_FLOAT_EQ(Settings()->xSpawnLimitHorizontal(), cam->ScreenToWorldPoint({width + 50.0f, 0.0f, 0.0f}).x);
    EXPECT_FLOAT_EQ(Settings()->xSpawnLimitVertical(), cam->ScreenToWorldPoint({width - 80.0f, 0.0f, 0.0f}).x);
    EXPECT_FLOAT_EQ(Settings()->xSpawnLimitHorizontal2(), Settings()->xSpawnLimitHorizontal() - 2.2f);
    // Just outside the right edge, and inside it for entries from above and below.
    const float halfWidth = cam->orthographicSize * cam->aspect();
    EXPECT_GT(Settings()->xSpawnLimitHorizontal(), halfWidth);
    EXPECT_LT(Settings()->xSpawnLimitVertical(), halfWidth);
}

// Measured at the screen's size: a wider screen puts the side entries further
// out; one too narrow for the score-text band holds those texts on the middle line.
TEST_F(MinionEntry, TheGeometryFollowsTheScreenWidth) {
    for (int width : {960, 200}) {
        SCOPED_TRACE(width);
        // Set before the match is entered, because the limits are measured on the way in.
        engine::Screen::SetDeviceSize(width, 1280);
        Install(QuietTuning());
        ASSERT_TRUE(EnterMinion());
        const float h = engine::Camera::main()->ScreenToWorldPoint({static_cast<float>(width) + 50.0f, 0.0f, 0.0f}).x;
        EXPECT_FLOAT_EQ(Settings()->xSpawnLimitHorizontal(), h);
        // On a screen so narrow that h is below 2.2 the band would have a negative width, and the
        // lower bound of 0 keeps both ends on the middle line.
        EXPECT_FLOAT_EQ(Settings()->GetPositionWithLimit(9.0f, 0.0f).x, std::max(0.0f, h - 2.2f));
        EXPECT_FLOAT_EQ(Settings()->GetPositionWithLimit(-9.0f, 0.0f).x, -std::max(0.0f, h - 2.2f));
        // The match is ended and its result awaited, so that the next width starts a match of its
        // own.
        GameManagerPVP::IsGameOver = true;
        ASSERT_TRUE(RunUntilResult());
    }
}

// The coordinate along the edge is drawn first, the drift r (here 1.5) after it.
TEST_F(MinionEntry, EachSideGivesItsPlaceAndADriftTowardsTheMiddle) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    MinionGameSingleton* settings = Settings();
    const float h = settings->xSpawnLimitHorizontal();
    struct Case {
        int side;
        float along;
        engine::Vector2 position, speed;
    };
    // The speed straight into the field, handed in by the caller; only the drift across it is
    // drawn. From the left at y = 2.5 the minion starts at (-h, 2.5) with speed (3, -1.5),
    // drifting down towards the middle.
    const float s = 3.0f;
    const Case cases[] = {
        {kLeft, 2.5f, {-h, 2.5f}, {s, -1.5f}},   {kLeft, -2.5f, {-h, -2.5f}, {s, 1.5f}},
        {kLeft, 0.0f, {-h, 0.0f}, {s, 1.5f}},    // only y > 0 drifts down
        {kRight, 2.5f, {h, 2.5f}, {-s, -1.5f}},  {kRight, -2.5f, {h, -2.5f}, {-s, 1.5f}},
        {kRight, 0.0f, {h, 0.0f}, {-s, 1.5f}},
        {kTop, 1.0f, {1.0f, 6.5f}, {-1.5f, -s}}, {kTop, -1.0f, {-1.0f, 6.5f}, {1.5f, -s}},
        {kTop, 0.0f, {0.0f, 6.5f}, {-1.5f, -s}}, // x >= 0 drifts left
        {kBottom, 1.0f, {1.0f, -6.5f}, {-1.5f, s}}, {kBottom, -1.0f, {-1.0f, -6.5f}, {1.5f, s}},
        {kBottom, 0.0f, {0.0f, -6.5f}, {-1.5f, s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " at " << c.along);
        engine::Random::Script({static_cast<double>(c.side), c.along, 1.5});
        // Filled with a value that no case expects, so an output left unwritten fails the
        // comparison.
        engine::Vector2 speed{9, 9}, position{9, 9};
        settings->GetSpeedAndPosition(s, speed, position);
        EXPECT_FLOAT_EQ(position.x, c.position.x);
        EXPECT_FLOAT_EQ(position.y, c.position.y);
        EXPECT_FLOAT_EQ(speed.x, c.speed.x);
        EXPECT_FLOAT_EQ(speed.y, c.speed.y);
    }
    // Twelve cases of three draws each: had an entry used fewer, some would be left over here.
    EXPECT_EQ(engine::Random::ScriptedRemaining(), 0u) << "three draws per entry";
}

// Scripted draws are clamped into their ranges, so values past both ends
// show the ranges: sides 0 to 3, y from -4 to 4, x within the vertical limit,
// a drift from 0 to 2.
TEST_F(MinionEntry, EntryDrawsStayInsideTheirRanges) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    MinionGameSingleton* settings = Settings();
    const float h = settings->xSpawnLimitHorizontal(), v = settings->xSpawnLimitVertical();
    struct Case {
        double side, along, drift;
        engine::Vector2 position, speed;
    };
    // The first case traced: side -1 becomes 0, the left; y = -9 becomes -4; the drift of -9
    // becomes 0, so the minion goes straight in at (1, 0). In the second, side 7 becomes 3, the
    // bottom, x is held at the vertical limit, and the drift of 9 becomes 2, turned to the left
    // because x is not negative.
    const Case cases[] = {{-1.0, -9.0, -9.0, {-h, -4.0f}, {1.0f, 0.0f}},
                          {7.0, 9.0, 9.0, {v, -6.5f}, {-2.0f, 1.0f}},
                          {2.0, 99.0, 9.0, {v, 6.5f}, {-2.0f, -1.0f}},
                          {1.0, -99.0, 9.0, {h, -4.0f}, {-1.0f, 2.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side);
        engine::Random::Script({c.side, c.along, c.drift});
        engine::Vector2 speed, position;
        settings->GetSpeedAndPosition(1.0f, speed, position);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(speed, c.speed);
    }
}

TEST_F(MinionEntry, ScoreTextsOfEscapedMinionsAreHeldInsideTheField) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    const MinionGameSingleton* settings = Settings();
    const float x2 = settings->xSpawnLimitHorizontal2();
    struct Case {
        engine::Vector2 in, out;
    };
    // A point inside stays as it is, and the two far corners are pulled in on both axes. In the
    // last case y already lies on its bound of 3.7, so only x changes.
    for (const Case& c : {Case{{0.5f, 1.0f}, {0.5f, 1.0f}}, Case{{9.0f, 9.0f}, {x2, 3.7f}}, Case{{-9.0f, -9.0f}, {-x2, -3.7f}},
                          Case{{-9.0f, 3.7f}, {-x2, 3.7f}}}) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
        EXPECT_EQ(settings->GetPositionWithLimit(c.in.x, c.in.y), c.out);
    }
}

TEST_F(MinionEntry, TheBordersLieBeyondEveryEntrySoNoneIsMetOnEntry) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    auto* border = engine::GameObject::FindObjectOfType<MinionFieldBorder>();
    ASSERT_NE(border, nullptr);
    const float h = Settings()->xSpawnLimitHorizontal();
    const float inner = MinionFieldBorder::kMargin;
    // A wall's position is its centre, so half the thickness is added. Its inner face then lies
    // exactly the margin beyond the entry line.
    EXPECT_FLOAT_EQ(border->walls[0]->position().x, -(h + inner + MinionFieldBorder::kThickness / 2));
    EXPECT_FLOAT_EQ(border->walls[1]->position().x, h + inner + MinionFieldBorder::kThickness / 2);
    EXPECT_FLOAT_EQ(border->walls[2]->position().y, 6.5f + inner + MinionFieldBorder::kThickness / 2);
    EXPECT_FLOAT_EQ(border->walls[3]->position().y, -(6.5f + inner + MinionFieldBorder::kThickness / 2));
    // Standing objects at the four extreme entry points are still crossing after a while.
    for (auto [side, along] : {std::pair{kLeft, 4.0f}, std::pair{kRight, -4.0f}, std::pair{kTop, 2.0f}, std::pair{kBottom, -2.0f}}) {
        MinionNormalBehaviour* minion = SpawnMinion(side % 4, side, along);
        ASSERT_NE(minion, nullptr);
        // Held at the very point of entry, where a wall standing too close would touch it.
        Hold(*minion, minion->spawnPosition());
    }
    const int before = Points();
    // Half a second at 1/64 s a frame, which gives a contact time to be noticed.
    Frames(32);
    for (MinionNormalBehaviour* minion : engine::GameObject::FindObjectsOfType<MinionNormalBehaviour>())
        EXPECT_FALSE(minion->onTouched()) << minion->name();
    EXPECT_EQ(Points(), before);
}

TEST_F(MinionEntry, TheFlipBookRunsOnRealTimeThroughAPauseAndFacesTheWayItGoes) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterMinion());
    MinionNormalBehaviour* fromLeft = SpawnMinion(1, kLeft, 0.0f);
    MinionNormalBehaviour* fromRight = SpawnMinion(2, kRight, 0.0f);
    // Both are checked before they are used; a spawn can come back null.
    ASSERT_TRUE(fromLeft && fromRight);
    EXPECT_TRUE(fromLeft->rendererMinionFront->flipX) << "coming from x < 0, it faces right";
    EXPECT_FALSE(fromRight->rendererMinionFront->flipX);
    EXPECT_EQ(fromLeft->rendererMinionFront->sprite, "minion1_0");
    EXPECT_EQ(fromLeft->rendererMinionEffect->sprite, "minion1_0");
    EXPECT_TRUE(fromLeft->isAnimating());
    // Both are held in place so that they do not leave the field during the 41 frames below.
    Hold(*fromLeft, {-1.0f, 0.0f});
    Hold(*fromRight, {1.0f, 0.0f});

    // 0.12 s a frame, so a step every 8th frame of 1/64 s; the first step
    // shows frame 0 again, then 1, 2, 3, 0...
    engine::Time::SetTimeScale(0.0f);
    Frames(9);
    // The index is the frame to show next: the step at frame 8 showed frame 0 and moved the index
    // on to 1.
    EXPECT_EQ(fromLeft->idxSprite(), 1);
    // Now 17 frames in, one past the second step at frame 16. Checking one frame late each time
    // keeps clear of the exact moment of change.
    Frames(8);
    EXPECT_EQ(fromLeft->rendererMinionFront->sprite, "minion1_1") << "frozen game time does not stop it";
    // Two more steps, at frames 24 and 32, bring up frames 2 and 3; the one at 40 wraps round to
    // 0.
    Frames(16);
    EXPECT_EQ(fromLeft->rendererMinionFront->sprite, "minion1_3");
    Frames(8);
    EXPECT_EQ(fromLeft->rendererMinionFront->sprite, "minion1_0") << "back to the first frame";
    EXPECT_EQ(fromLeft->rendererMinionEffect->sprite, "minion1_0") << "the second renderer keeps frame 0";
    EXPECT_EQ(fromLeft->transform()->position().x, -1.0f) << "nothing moved meanwhile";
    // Game time is set running again, since the scale belongs to the whole engine and not to this
    // match.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace testing_support
