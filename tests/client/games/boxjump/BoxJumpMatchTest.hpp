#pragma once
// Whole box-jump matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering. Tests that need exact
// boxes clear the first one (ClearBoxes) and launch their own with scripted
// draws (LaunchBox); a box speed of 0 keeps a box where a test puts it, so a
// landing can be made at a chosen spot by dropping the character on it.
#include "client/games/boxjump/BoxJumpCharacter.hpp"
#include "client/games/boxjump/BoxJumpManager.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "platform/engine/Json.hpp"
#include "tests/support/match/MatchTest.hpp"

class BoxJumpMovement;
class BoxJumpTNT;

namespace testing_support {

class BoxJumpMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_box";

    BoxJumpMatchTest();

    static Json DefaultTuning();
    /// The game entry's "jumpBoxGameAttribut" (a test may put anything there).
    static void Install(const Json& jumpBoxGameAttribut);
    /// A calm tuning: a long match, no TNT, hazard or bubble, the level never
    /// changes, boxes at `boxSpeed`, a 1 s delay after a miss.
    static Json QuietTuning(float boxSpeed = 3.0f);

    /// Enters the box-jump scene (practice unless told); true once it plays.
    bool EnterBoxJump(MODE_EVENT mode = MODE_EVENT::practice);
    /// Hides the sliding boxes and cancels a pending launch.
    static void ClearBoxes();
    /// Launches the next box now: from the left or right, a plain box (or TNT).
    static void LaunchBox(bool fromLeft, bool tnt = false);
    /// The box or TNT box sliding now (null when none).
    static BoxJumpMovement* SlidingBox();
    static BoxJumpTNT* SlidingTNT();
    /// Drops the character from just above the box's top.
    static void DropOnto(const BoxJumpMovement& box);
    /// A tap (touch 0 beginning) at a world point, through the next frame.
    void TapWorld(engine::Vector3 world);

    static BoxJumpManager* Game();
    static BoxJumpSingleton* Settings() { return BoxJumpSingleton::Instance.Get(); }
    static BoxJumpPoolManager* Pool() { return BoxJumpPoolManager::Instance.Get(); }
    static BoxJumpCharacter* Character();
    static int Points();
    static int Combo();
};

} // namespace testing_support
