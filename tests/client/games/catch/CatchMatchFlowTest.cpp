/*
 * Plays jewel-catch matches through the real scene and checks what the player sees and what is
 * reported at the end: the result screen, the analytics string, the tray under a drag, and the
 * points and combo from caught jewels. A test installs its tuning before EnterCatch, or keeps the
 * default that the fixture installed. Where jewels must land on the tray, the tray is put at x 0
 * and the random draws are scripted to 0, so the catches do not depend on the seed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/games/catch/CatchJewelObject.hpp"
#include "client/games/catch/CatchMovement.hpp"
#include "client/games/catch/CatchThunderObject.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "tests/client/games/catch/CatchMatchTest.hpp"

namespace testing_support {
namespace {

using CatchMatch = CatchMatchTest;

TEST_F(CatchMatch, AWholeMatchPlaysToItsResultWithTheThunderCountInTheAnalytics) {
    Json tuning = DefaultTuning();
    tuning["baseGameAttribut"]["timeGameDuration"] = 20;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    EXPECT_EQ(Settings()->catchAttribut.jewelNormalAttribut.size(), 4u);
    // At 64 frames a second this allows 40 s, twice the length of the match, before the wait gives
    // up.
    ASSERT_TRUE(RunUntilResult(64 * 40));
    // A size of exactly 1 also proves that the end of the match opened the result screen once and
    // not again.
    ASSERT_EQ(StandInResultScreen::shown.size(), 1u);
    EXPECT_EQ(StandInResultScreen::shown[0].score, Points());
    const int thunder = Settings()->catchAnalytic.THD;
    EXPECT_GT(thunder, 0);
    // The string is compared as text, so the key, the missing spaces and the plain number are all
    // part of what is checked.
    EXPECT_EQ(GameManagerPVP::GameAnalyticString, "{\"THD\":" + std::to_string(thunder) + "}");
    EXPECT_FALSE(Settings()->nampanColider->enabled()) << "the tray stops catching at the end";
}

TEST_F(CatchMatch, TheInterfaceIsSeenThroughTheGamesCamera) {
    ASSERT_TRUE(EnterCatch());
    engine::GameObject* hud = engine::GameObject::Find("CanvasGame");
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(hud->GetComponent<ui::Canvas>()->viewCamera(), engine::Camera::main());
}

TEST_F(CatchMatch, AMatchWithoutCloudsReportsNoThunder) {
    // The quiet tuning puts the first cloud 10000 s away, far beyond this 3 s match. The count
    // must still be reported, as 0, and not left out.
    Json tuning = QuietTuning();
    tuning["baseGameAttribut"]["timeGameDuration"] = 3;
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    ASSERT_TRUE(RunUntilResult(64 * 10));
    EXPECT_EQ(GameManagerPVP::GameAnalyticString, "{\"THD\":0}");
}

TEST_F(CatchMatch, TheTrayFollowsTheDragAndStaysInsideTheScreen) {
    Install(QuietTuning());
    ASSERT_TRUE(EnterCatch());
    engine::Camera* cam = engine::Camera::main();
    auto* art = Tray()->Find("TrayArt")->gameObject();
    const float maxWidth = art->GetComponent<CatchMovement>()->maxWidth();
    // The last pixel column turned into world units gives the x that the tray's picture may not
    // cross.
    const float screenEdge = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0}).x;
    EXPECT_GT(maxWidth, 0.5f);

    // The drag has to begin on the tray's own screen point to take hold of it, and the target,
    // world x 1, is converted to pixels the same way.
    const engine::Vector3 start = cam->WorldToScreenPoint(Tray()->position());
    const engine::Vector3 inside = cam->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(ui::EventSystem::DragScreen({start.x, start.y}, {inside.x, start.y}));
    Frames(1);
    EXPECT_NEAR(Tray()->position().x, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(Tray()->position().y, CatchMovement::kTrayY);

    // Far past the right edge, then past the left one: held at the edges.
    const engine::Vector3 here = cam->WorldToScreenPoint(Tray()->position());
    // The pointer also ends 300 pixels higher, which shows that the tray follows it in x alone
    // while y stays at kTrayY.
    ASSERT_TRUE(ui::EventSystem::DragScreen({here.x, here.y}, {static_cast<float>(engine::Screen::width()) + 500, here.y + 300}));
    Frames(1);
    EXPECT_FLOAT_EQ(Tray()->position().x, maxWidth);
    // maxWidth limits the tray's centre, so the bounds of the picture are checked as well: no part
    // of it may leave the screen.
    const engine::Rect bounds = art->GetComponent<render::SpriteRenderer>()->bounds();
    EXPECT_LE(bounds.xMax(), screenEdge + 1e-4f);
    // Held by the character: at the right edge the tray itself lies under the power-up button.
    const engine::Vector3 right = cam->WorldToScreenPoint(Tray()->position() + engine::Vector3{0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(ui::EventSystem::DragScreen({right.x, right.y}, {-800, right.y}));
    EXPECT_FLOAT_EQ(Tray()->position().x, -maxWidth);
    EXPECT_FLOAT_EQ(Tray()->position().y, CatchMovement::kTrayY);
}

TEST_F(CatchMatch, CaughtJewelsScoreTheirPointsAndShowOnTheTray) {
    Json tuning = QuietTuning();
    // Replaces the first kind with one sure jewel a second worth 10 points; the other kinds keep
    // their 10000 s period, so every point comes from this kind.
    tuning["jewelNormalAttribut"][0] = {{"scoreAdd", 10}, {"spawnProbability", 100}, {"spawnRate", 1.0}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    MoveTray(0.0f);
    ScriptDraws(64 * 6 * 5, 0.0);  // every jewel at x 0, straight over the tray
    RunFor(6.0);
    // About six jewels start in 6 s and the last are still in the air, so three catches are asked
    // for and not an exact number.
    EXPECT_GE(Points(), 30);
    EXPECT_EQ(Points() % 10, 0);
    EXPECT_EQ(Combo(), 0) << "normal jewels leave the combo alone";
    EXPECT_EQ(Settings()->perhiasanImage[0]->sprite, "catch_gem0");
    // Points / 10 is the number of catches, and the index wraps after five: 4 catches give 4, 5
    // give 0.
    EXPECT_EQ(Settings()->nampanJewelIdx(), (Points() / 10) % 5);
    // Three fall at once at most: the pool grows to that, then only reuses.
    const int made = Pool()->objectsCreated();
    ScriptDraws(64 * 6 * 5, 0.0);
    RunFor(6.0);
    EXPECT_EQ(Pool()->objectsCreated(), made);
    EXPECT_LE(made, 7 + 3);
}

TEST_F(CatchMatch, BonusJewelsRaiseTheComboAndOneOnTheGroundBreaksIt) {
    Json tuning = QuietTuning();
    // Bonus jewels are expected here even with a spawnProbability of 0; the spawnRate of 1.5 s
    // sets their pace.
    tuning["jewelBonusAttribut"] = {{"scoreAdd", 20}, {"spawnProbability", 0}, {"spawnRate", 1.5}};
    Install(tuning);
    ASSERT_TRUE(EnterCatch());
    MoveTray(0.0f);
    ScriptDraws(64 * 8 * 5, 0.0);
    // Stopping on the frame the combo reaches 2 makes the score exact, 2 x 20 = 40; a fixed time
    // could let a third jewel in.
    ASSERT_TRUE(RunUntil([] { return Combo() == 2; }, 64 * 8));
    EXPECT_EQ(Points(), 40);
    EXPECT_TRUE(Tray()->Find("Spark")->gameObject()->activeSelf() || Settings()->jackpotImage->sprite == "catch_gemBonus");
    EXPECT_EQ(Settings()->jackpotImage->sprite, "catch_gemBonus");

    MoveTray(2.5f);  // the next one falls past the tray
    ASSERT_TRUE(RunUntil([] { return Combo() == 0; }, 64 * 8));
    // A missed bonus jewel breaks the combo but costs no points.
    EXPECT_EQ(Points(), 40);
}

} // namespace
} // namespace testing_support
