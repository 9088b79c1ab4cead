/*
 * Each frame refreshes the path to the player, turns the weapon to the aim and feeds the weapon's
 * hit timer, while the walking itself waits for the fixed step.
 */
#include "client/games/shooter/ShtEnemyMelee.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponMelee.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/engine/Transform.hpp"

using namespace shootergame;

void ShtEnemyMelee::Awake() {
    ShtEnemyBasic::Awake();
    WakeWalker();
}

void ShtEnemyMelee::Start() {
    SetDirection();
    _path.Request(static_cast<ShtEnemyBasic*>(this), BodyPosition(), PlayerPosition());
    ShtSingleton* game = Game();
    _anim.Play(game ? game->enemyMeleeSprites.get() : nullptr, 0, avatarSprite.Get());
}

void ShtEnemyMelee::Update() {
    const float dt = engine::Time::deltaTime();
    FollowPath(dt);
    const engine::Vector2 aim = PlayerPosition() - position2D();
    if (weaponTransform) weaponTransform->localEulerAngles = {0.0f, 0.0f, AngleOf(aim)};
    // The weapon owns this timer but it is fed here with difficulty-scaled time: at aspdScale 1.5
    // a frame of 0.02 s adds 0.03 s.
    if (ShtSingleton* game = Game(); game && weapon) weapon->hitTimer += dt * game->currentDifficultParam.aspdScale;
    directionAim = aim.normalized();
    SetDirection();
    _anim.Advance(dt);
}

void ShtEnemyMelee::FixedUpdate() {
    // Every state but these three walks, so a new standing state must be added here.
    if (state == CHARACTER_STATE::ATTACK || state == CHARACTER_STATE::STUN || state == CHARACTER_STATE::SCOUTING) return;
    Walk();
}

void ShtEnemyMelee::SetDirection() { TurnToAim(); }

void ShtEnemyMelee::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    // Placement runs even without a game, but health and speed are then left unset. Health is
    // scaled and rounded up; the move speed is passed unscaled.
    ShtCharacterManager::SpawnUnit(point, isSetPos);
    ShtSingleton* game = Game();
    if (!game) return;
    const MonsterShootMelee& melee = game->shooterAttribut.enemyMelee;
    SpawnBasic(ScaledHealth(melee.health), melee.moveSpeed);
}
