/*
 * Runs a stationary turret as a small state machine. A delayed call after each spawn turns NONE
 * into IDDLE, a player in range turns IDDLE into ATTACK, and the cooldown leads back to IDDLE.
 * Bombs come from a ring filled in Awake and are tried in turn. Spawning and dying both cancel the
 * delayed call, so one left from an earlier life cannot change the state.
 */
#include "client/games/shooter/ShtEnemyMissile.hpp"

#include "client/games/shooter/ShtBulletBomb.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/engine/Transform.hpp"

using namespace shootergame;

void ShtEnemyMissile::Awake() {
    ShtEnemyBasic::Awake();
    DefineInvokable(MTD_STATE, [this] { state = CHARACTER_STATE::IDDLE; });
    RunOnlyOnScreen(avatarSprite.Get(), this);
    // Its bombs are made with it, when the match scene starts: its own start
    // waits until it is first on screen, which may be in the middle of play.
    ShtSingleton* game = Game();
    if (!game) return;
    _bombs.Fill(game->bulletBomb, _bulletSize, game->bulletTransform.Get());
    for (size_t i = 0; i < _bombs.size(); ++i) _bombs.at(i)->InitialBullet();
    const float radius = game->shooterAttribut.enemyMissile.radius;
    // Squared once so that Update can compare squared distances without a root: a radius of 6 is
    // kept as 36.
    _sqrRange = radius * radius;
}

void ShtEnemyMissile::Start() {
    if (ShtSingleton* game = Game()) _anim.Play(game->enemyBomberSprites.get(), 0, avatarSprite.Get());
}

void ShtEnemyMissile::Update() {
    ShtSingleton* game = Game();
    if (!game) return;
    const float dt = engine::Time::deltaTime();
    const MonsterShootMissile& missile = game->shooterAttribut.enemyMissile;
    if (state == CHARACTER_STATE::IDDLE) {
        if ((PlayerPosition() - position2D()).sqrMagnitude() <= _sqrRange) {
            // Set before the launch is known to work, so a refused bomb also costs a full cooldown
            // before the next one is tried.
            crrDelayAttack = missile.aspd;
            const engine::Vector2 at = position2D();
            ShtBulletBomb* bomb = _bombs.size() > 0 ? _bombs.at(_idxBomb) : nullptr;
            const bool went = bomb && bomb->Shoot(at.x, at.y, missile.damage);
            state = CHARACTER_STATE::ATTACK;
            if (went) {
                _anim.Play(game->enemyBomberSprites.get(), 0, avatarSprite.Get());
                if (!attackWave.empty()) {
                    if (engine::GameObject* wave = attackWave[_idxWave].Get()) wave->SetActive(true);
                    // Moves on only after a real launch, whereas the bomb index below moves on
                    // after each attempt, so one bomb still out does not block the others.
                    _idxWave = (_idxWave + 1) % attackWave.size();
                }
                ShtSingleton::PlaySfx(3, game->clipEnemyMisile);
            }
            if (_bombs.size() > 0) _idxBomb = (_idxBomb + 1) % _bombs.size();
        }
    } else if (state == CHARACTER_STATE::ATTACK) {
        // An aspd of 2 at aspdScale 1.25 lasts 1.6 s. The countdown lives in Update, so it stands
        // still while the turret is off screen.
        crrDelayAttack -= dt * game->currentDifficultParam.aspdScale;
        if (crrDelayAttack <= 0.0f) state = CHARACTER_STATE::IDDLE;
    }
    _anim.Advance(dt);
}

void ShtEnemyMissile::SpawnUnit(engine::Vector2, bool) {
    // It stays on its own point whatever it is told.
    ShtSingleton* game = Game();
    if (!game) return;
    // NONE matches neither branch in Update, so the turret neither aims nor cools down until the
    // delayed call makes it IDDLE.
    state = CHARACTER_STATE::NONE;
    SpawnBasic(ScaledHealth(game->shooterAttribut.enemyMissile.health), 0.0f);
    CancelInvoke(MTD_STATE);
    Invoke(MTD_STATE, kWakeSeconds);
}

void ShtEnemyMissile::KillEnemy() {
    CancelInvoke(MTD_STATE);
    ShtEnemyBasic::KillEnemy();
}
