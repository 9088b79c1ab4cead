/*
 * Carries a pooled walking enemy through its life: SpawnBasic puts it on the field, FollowPath and
 * Walk move it, and UpdateHealth notices its death and hands over to KillEnemy. KillEnemy can also
 * be called directly, and then it removes the enemy without mission progress or a drop. The
 * isDeath flag ties the two together, so that a death is paid once.
 */
#include "client/games/shooter/ShtEnemyBasic.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace shootergame;

void ShtEnemyBasic::Awake() {
    _path.Bind(GetComponent<services::PathRequester>());
    ShtCharacterManager::Awake();
}

void ShtEnemyBasic::WakeWalker() {
    angle = 0.0f;
    state = CHARACTER_STATE::MOVE;
    crrDir = CHARACTER_DIRECTION::UNKNOWN;
}

void ShtEnemyBasic::UpdateHealth(int delta) {
    ShtCharacterManager::UpdateHealth(delta);
    if (crrHP > 0 || isDeath) return;
    // Read before KillEnemy returns the enemy to its queue, so the drop does not depend on what
    // happens to the object afterwards.
    const engine::Vector2 at = position2D();
    KillEnemy();
    if (GameTaskTriggerEvent* trigger = triggerTask()) trigger->TriggerGoal(1);
    if (ShtSingleton* game = Game()) game->SpawnItemOnDethEnemy(at.x, at.y, false);
}

void ShtEnemyBasic::KillEnemy() {
    // Already back in its queue: a second kill must not queue it twice.
    if (isDeath && !gameObject()->activeSelf()) return;
    crrHP = 0;
    isDeath = true;
    // Drops the path request, so that no route meant for this life is followed in the next one.
    _path.Cancel();
    gameObject()->SetActive(false);
    if (ShtSingleton* game = Game()) {
        game->EnqueueEnemy(_kind, this);
        game->RemoveKillable(this);
    }
}

void ShtEnemyBasic::SpawnBasic(int health, float speed) {
    _path.Reset();
    InitializeCharacter(health, speed);
    const engine::Vector2 at = position2D();
    if (ShtSingleton* game = Game()) {
        game->SpawnEffectEnemy(at.x, at.y, false);
        game->AddKillable(this);
    }
    gameObject()->SetActive(true);
}

bool ShtEnemyBasic::TurnToAim() {
    // A zero aim has no direction to measure and counts as angle 0, which faces RIGHT.
    angle = directionAim.sqrMagnitude() == 0.0f ? 0.0f : engine::Vector2::Angle(directionAim, engine::Vector2::right());
    CHARACTER_DIRECTION facing = crrDir;
    if (angle <= 45.0f) facing = CHARACTER_DIRECTION::RIGHT;
    else if (angle > 135.0f) facing = CHARACTER_DIRECTION::LEFT;
    // At 90 degrees neither branch above applies, so a fresh walker stays UNKNOWN and the result
    // is false.
    if (facing == crrDir) return false;
    crrDir = facing;
    if (avatarSprite) avatarSprite->flipX = facing == CHARACTER_DIRECTION::RIGHT;
    return true;
}

engine::Vector2 ShtEnemyBasic::BodyPosition() const { return thisRbd ? thisRbd->position() : position2D(); }

void ShtEnemyBasic::FollowPath(float seconds) {
    // Read once, so the path request and the waypoint step work from the same point.
    const engine::Vector2 body = BodyPosition();
    _path.Tick(this, seconds, body, PlayerPosition());
    _path.Follow(body, directionMove);
}

void ShtEnemyBasic::Walk() {
    ShtSingleton* game = Game();
    // A direction of length 1, speed 2 and moveScale 1.5 give a velocity of 3; without a game the
    // scale counts as 1.
    if (thisRbd) thisRbd->SetVelocity(directionMove * _moveSpeed * (game ? game->currentDifficultParam.moveScale : 1.0f));
}
