#pragma once
// Whole chicken matches on the match harness. The tuning is the shipped
// default unless a test changes it before entering; QuietTuning spawns
// nothing by itself. Tests place chickens where they want them (the pool's
// queues hand them out) or open the spawn step for one frame with the draws
// they script, and tap at world points as a finger would.
#include <initializer_list>

#include "client/games/chicken/ChickenAllyBehaviour.hpp"
#include "client/games/chicken/ChickenBossBehaviour.hpp"
#include "client/games/chicken/ChickenEnemyBehaviour.hpp"
#include "client/games/chicken/ChickenGameManager.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Json.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/match/MatchTest.hpp"

namespace testing_support {

class ChickenMatchTest : public MatchTest {
protected:
    static constexpr const char* kGameId = "game_chicken";

    ChickenMatchTest();

    static Json DefaultTuning();
    /// The game entry's "chickenGameAttribut" (a test may put anything there).
    static void Install(const Json& chickenGameAttribut);
    /// A long match in which nothing spawns, moves sideways or changes level by itself.
    static Json QuietTuning();

    /// Enters the chicken scene (practice unless told); true once it plays.
    bool EnterChicken(MODE_EVENT mode = MODE_EVENT::practice);
    /// Opens the chicken spawn step for one frame, with these draws first.
    void SpawnStep(std::initializer_list<double> draws);
    /// Chickens stand still where they are put (walk speed 0).
    static void StandStill();
    /// An enemy of type `type` (or the jackpot chicken: -1 in jackpot mode) in `lane` at height y.
    static ChickenEnemyBehaviour* PutEnemy(int lane, float y, int type = 0);
    static ChickenAllyBehaviour* PutAlly(int lane, float y);
    /// A touch of finger `id` at a screen point.
    static engine::Touch Finger(int id, engine::Vector2 screen, engine::TouchPhase phase);
    /// A finger down at world (x, y) for a frame, then up.
    void TapAt(float x, float y);
    /// Frames enough for the physics to see what changed (two fixed steps at least).
    void Settle() { Frames(3); }

    static ChickenGameManager* Chicken();
    static ChickenGameSingleton* Settings() { return ChickenGameSingleton::Instance.Get(); }
    static ChickenGamePool* Pool() { return ChickenGamePool::Instance.Get(); }
    static int Points();
    static int Combo();
    /// Active chickens (enemies and allies) on screen.
    static std::vector<ChickenBehaviour*> ActiveChickens();
    static engine::GameObject* Wumbo();
};

} // namespace testing_support
