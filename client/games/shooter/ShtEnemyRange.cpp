/*
 * Update grows the shot timer, refreshes path and aim, then runs the MOVE, ATTACK and SCOUTING
 * states; the fixed step walks only in MOVE. Attack starts a separate attack clock, and Fire later
 * takes a bullet from the ring and restarts the shot timer. The aim has to be set before the state
 * switch, because ClearLine casts its ray along directionAim.
 */
#include "client/games/shooter/ShtEnemyRange.hpp"

#include "client/games/shooter/ShtBulletEnemy.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

using namespace shootergame;

void ShtEnemyRange::Awake() {
    ShtEnemyBasic::Awake();
    WakeWalker();
    // Its bullets are made with it (when the pool is filled or grows), so its
    // first spawn in the middle of play allocates nothing.
    if (ShtSingleton* game = Game()) {
        _bullets.Fill(game->bulletGunEnemy, _bulletSize, game->bulletTransform.Get());
        for (size_t i = 0; i < _bullets.size(); ++i) _bullets.at(i)->InitialBullet();
        const float radius = game->shooterAttribut.enemyRange.radius;
        // Kept squared to match the squared distance in InRange, where a player exactly on the
        // radius counts as inside.
        _sqrRange = radius * radius;
    }
}

void ShtEnemyRange::Start() {
    SetDirection();
    _path.Request(static_cast<ShtEnemyBasic*>(this), BodyPosition(), PlayerPosition());
    PlayAnimation(0);
}

void ShtEnemyRange::PlayAnimation(int index) {
    ShtSingleton* game = Game();
    _anim.Play(game ? game->enemyRangeSprites.get() : nullptr, index, avatarSprite.Get());
}

bool ShtEnemyRange::InRange() const { return (PlayerPosition() - position2D()).sqrMagnitude() <= _sqrRange; }

bool ShtEnemyRange::ClearLine() const {
    ShtSingleton* game = Game();
    if (!game) return false;
    const engine::Vector3 from = shootPoint ? shootPoint->position() : transform()->position();
    // The ray starts at the muzzle when there is one and reaches as far as the attack radius.
    // Hitting nothing counts as a clear line; otherwise the collider it hits must be the player's.
    const physics::RaycastHit2D hit = physics::Physics2D::Raycast({from.x, from.y}, directionAim,
                                                                  game->shooterAttribut.enemyRange.radius, game->blockLayerEnemy);
    return !hit || HasTag(hit.collider, TAG_PLAYER);
}

void ShtEnemyRange::Update() {
    ShtSingleton* game = Game();
    if (!game) return;
    const float dt = engine::Time::deltaTime();
    const MonsterShootRange& range = game->shooterAttribut.enemyRange;
    // Grows in every state, even during an attack, so the wait is counted from the last shot and
    // not from the end of the attack. Only this timer is scaled by difficulty; the attack clock
    // below runs on plain time.
    crrDelayAttack += dt * game->currentDifficultParam.aspdScale;
    FollowPath(dt);
    const engine::Vector2 aim = PlayerPosition() - position2D();
    if (weaponTransform) weaponTransform->localEulerAngles = {0.0f, 0.0f, AngleOf(aim)};
    directionAim = aim.normalized();
    SetDirection();

    switch (state) {
    case CHARACTER_STATE::MOVE:
        if (InRange() && crrDelayAttack >= range.aspd) {
            if (ClearLine()) Attack();
            else crrDelayAttack = 0.0f;
        }
        break;
    case CHARACTER_STATE::ATTACK:
        _attackTimer -= dt;
        // The flag allows one shot per attack, and testing with <= keeps a long frame from
        // skipping it: with 0.3 s left, a frame of 0.35 s gives -0.05, so the bullet leaves and
        // the attack ends in the same frame.
        if (_attackTimer <= kFireAtLeft && !_attacked) {
            _attacked = true;
            Fire();
        }
        if (_attackTimer <= 0.0f) {
            state = CHARACTER_STATE::SCOUTING;
            PlayAnimation(0);
        }
        break;
    case CHARACTER_STATE::SCOUTING:
        // Leaving range keeps the timer, so a shot that is already due can follow as soon as the
        // player is back in range.
        if (!InRange()) {
            state = CHARACTER_STATE::MOVE;
            PlayAnimation(0);
        } else if (crrDelayAttack >= range.aspd) {
            if (ClearLine()) {
                Attack();
            } else {
                state = CHARACTER_STATE::MOVE;
                PlayAnimation(0);
                crrDelayAttack = 0.0f;
            }
        }
        break;
    default: break;
    }
    _anim.Advance(dt);
}

void ShtEnemyRange::FixedUpdate() {
    if (state == CHARACTER_STATE::MOVE) Walk();
}

void ShtEnemyRange::SetDirection() {
    // Animation 1 belongs to the attack and 0 to the other states, so a turn in the middle of an
    // attack must pick 1 again.
    if (TurnToAim()) PlayAnimation(state == CHARACTER_STATE::ATTACK ? 1 : 0);
}

void ShtEnemyRange::Attack() {
    // Walk is no longer called once the state is ATTACK, and the body would glide on with its last
    // velocity.
    if (thisRbd) thisRbd->SetVelocity({});
    state = CHARACTER_STATE::ATTACK;
    _attackTimer = kAttackSeconds;
    PlayAnimation(1);
    _attacked = false;
}

void ShtEnemyRange::Fire() {
    // The timer restarts and the sound plays even when the ring has no bullet to give.
    crrDelayAttack = 0.0f;
    ShtSingleton* game = Game();
    if (ShtBulletEnemy* bullet = _bullets.Next()) {
        const engine::Vector3 at = shootPoint ? shootPoint->position() : transform()->position();
        bullet->Shoot({at.x, at.y});
    }
    if (game) ShtSingleton::PlaySfx(3, game->clipEnemyRange);
}

void ShtEnemyRange::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    ShtCharacterManager::SpawnUnit(point, isSetPos);
    ShtSingleton* game = Game();
    if (!game) return;
    // A ranged enemy that fell mid-attack comes back walking.
    state = CHARACTER_STATE::MOVE;
    const MonsterShootRange& range = game->shooterAttribut.enemyRange;
    SpawnBasic(ScaledHealth(range.health), range.moveSpeed);
}
