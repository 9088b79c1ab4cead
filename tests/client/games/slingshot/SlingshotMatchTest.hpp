#pragma once
// Whole slingshot matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering; QuietTuning keeps the
// level, monsters and hazards still so that a test places what it needs
// (PlaceMonster) and pulls the character with the first touch (Pull).
#include <string>

#include "client/games/slingshot/SlingshootCharacter.hpp"
#include "client/games/slingshot/SlingshootManager.hpp"
#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Vector2.hpp"
#include "tests/support/match/MatchTest.hpp"

class SlingshootMonster;

namespace testing_support {

class SlingshotMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_slingshot";
    enum Kind { kWalker = 0, kJumper = 1, kFlyer = 2 };

    SlingshotMatchTest();

    static Json DefaultTuning();
    /// The game entry's "smashGameAttribut" (a test may put anything there).
    static void Install(const Json& smashGameAttribut);
    /// A long match on one level: still monsters, no obstacle, no bomb, a
    /// slow energy drain, stars and points as the default.
    static Json QuietTuning();

    /// Enters the slingshot scene (practice unless told); true once it plays
    /// and the character takes input (1 s after its start).
    bool EnterSlingshot(MODE_EVENT mode = MODE_EVENT::practice);

    /// The first touch at a viewport point in `phase`, through the next frame.
    void Touch(engine::Vector2 viewport, engine::TouchPhase phase);
    /// A pull: down at `from`, past the threshold to `from` + (0, 0.05) where the
    /// aim is anchored, then to that anchor + `drag`, and released.
    void Pull(engine::Vector2 drag, engine::Vector2 from = {0.5f, 0.3f});
    /// Frames until the character stands again.
    bool RunUntilStanding(int maxFrames = 64 * 6);

    /// Switches off ring entry `ring`'s monsters and switches on its monster
    /// `kind` at local x `x` (the walker and jumper draw their x).
    static SlingshootMonster* PlaceMonster(int ring, Kind kind, float x);
    /// Puts the character standing at world (x, y).
    static void PutCharacter(float x, float y);

    static SlingshootManager* Game();
    static SlingshootSingleton* Settings() { return SlingshootSingleton::Instance.Get(); }
    static SlinsgshootPool* Pool() { return SlinsgshootPool::Instance.Get(); }
    static SlingshootCharacter* Character();
    static SlingshootPlatform* Platform(int ring) { return Pool()->thePlatforms[static_cast<size_t>(ring)].Get(); }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& path);
    static int Points();
    static int Combo();
};

} // namespace testing_support
