#pragma once
// Whole jewel-catch matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering; random draws can be
// scripted in bulk: a run of zeros puts every jewel at x 0, passes every roll
// and sends every cloud to the first lane.
#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/games/catch/CatchManager.hpp"
#include "platform/engine/Json.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace testing_support {

class CatchMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_catch";

    CatchMatchTest();

    /// The default tuning record, for a test to change and Install.
    static Json DefaultTuning();
    /// The game entry's "catchGameAttribut" (a test may put anything there).
    static void Install(const Json& catchGameAttribut);
    /// A quiet tuning: a long match, nothing spawns and the level never changes.
    static Json QuietTuning();

    /// Enters the jewel-catch scene (practice unless told); true once it plays.
    bool EnterCatch(MODE_EVENT mode = MODE_EVENT::practice);
    /// The player's road on the local backend: boot, sign in as the demo
    /// player, open a jewel-catch event from the menu and pay its first tier
    /// with a golden ticket; true once the ticket was tapped.
    bool PayDemoTierFromMenu();
    /// The object at `path` exists and is active in the hierarchy.
    static bool Shown(const std::string& path);
    /// Queues `count` draws of `value`.
    static void ScriptDraws(int count, double value);

    static CatchManager* Catch();
    static CatchGameSingleton* Settings() { return CatchGameSingleton::Instance.Get(); }
    static CatchGamePool* Pool() { return CatchGamePool::instance.Get(); }
    static engine::Transform* Tray();
    /// Puts the tray at world x (as a drag would).
    static void MoveTray(float x);
    /// Active jewels (falling) of the given object name prefix.
    static int ActiveJewels(const std::string& namePrefix = "Jewel");
    static int Points();
    static GameScoreManagerPVP* Keeper() { return MatchTest::Score(); }
    static int Combo();
};

} // namespace testing_support
