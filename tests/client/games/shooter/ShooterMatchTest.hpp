#pragma once
// Whole shooter matches on the match harness, against stand-in enemies. The
// tuning is the shipped default unless a test changes it before entering;
// QuietTuning keeps every loop and the boss timer from acting by themselves.
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtShooterManager.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/Json.hpp"
#include "tests/support/match/MatchTest.hpp"
#include "tests/support/shooter/StandInEnemy.hpp"

namespace testing_support {

class ShooterMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_shooter";

    ShooterMatchTest();

    static Json DefaultTuning();
    /// The game entry's "shootGameAttribut" (a test may put anything there).
    static void Install(const Json& shootGameAttribut);
    /// A long match where nothing spawns by itself and the level never changes.
    static Json QuietTuning();

    /// Enters the shooter scene (practice unless told); true once it plays.
    bool EnterShooter(MODE_EVENT mode = MODE_EVENT::practice);

    /// Takes an idle enemy of `kind` from its queue and spawns it at `at`.
    static StandInEnemy* Spawn(SHT_ENEMY kind, engine::Vector2 at);
    /// Live stand-ins of `kind` (bosses excluded).
    static int Alive(SHT_ENEMY kind);

    static ShtShooterManager* Game() { return ShtShooterManager::Instance.Get(); }
    static ShtSingleton* Settings() { return ShtSingleton::Instance.Get(); }
    static ShtPlayerMain* Player() { return ShtPlayerMain::Instance.Get(); }
    static int Points();
    static int Combo();
    static int ActiveIn(ShtEffectRing& ring);
};

} // namespace testing_support
