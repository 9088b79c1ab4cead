/*
 * Runs a walking boss that picks one of three attacks by timer. Update advances the timers in
 * MOVE, and BeginAttack switches to ATTACK, which halts timers, path and new velocities. The calls
 * registered in Awake carry the attack on: LockTarget fixes the aim, ThrowBomerang uses it, and
 * ResetEnemyState starts the idle time that leads back to MOVE. The stomp is driven by
 * StompSequence, which moves the boss itself. Throw and stomp share _desPos, so LockTarget has to
 * come before ThrowBomerang.
 */
#include "client/games/shooter/ShtEnemyBomerang.hpp"

#include "client/games/shooter/ShtBulletBomerang.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponStomp.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Animator.hpp"

using namespace shootergame;

namespace {
constexpr const char* kTrgAttack = "trgAttack";
constexpr const char* kTrgStomp = "trgStomp";
} // namespace

void ShtEnemyBomerang::Awake() {
    ShtEnemyBoss::Awake();
    DefineInvokable("LockTarget", [this] { LockTarget(); });
    DefineInvokable("ThrowBomerang", [this] { ThrowBomerang(); });
    DefineInvokable("StompWave", [this] { StompWave(); });
    DefineInvokable(kResetEnemyState, [this] { ResetEnemyState(); });
    ShtSingleton* game = Game();
    if (stompWeapon && game) stompWeapon->InitialStomp(game->shooterAttribut.enemyBossBomerang.stompRadius);
    if (bomerangBasic) bomerangBasic->InitialBullet();
    if (bomerangSpecial) bomerangSpecial->InitialBullet();
}

void ShtEnemyBomerang::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    ShtSingleton* game = Game();
    if (!game) return;
    _delayAttBasic = _delayAttSpecial = _delayStomp = 0.0f;
    // A StompSequence cut short never reaches its own clearing of this flag, so a new appearance
    // clears it here.
    _isImmortal = false;
    const MonsterShootBomerangBoss& boss = game->shooterAttribut.enemyBossBomerang;
    SpawnBoss(point, isSetPos, ScaledHealth(boss.health), boss.moveSpeed);
    if (thieAnime) thieAnime->SetFloat("moveSpeed", boss.moveSpeed);
}

void ShtEnemyBomerang::Fire(const char* trigger) const {
    if (thieAnime) thieAnime->SetTrigger(trigger);
}

void ShtEnemyBomerang::BeginAttack(const char* trigger) {
    // Leaving MOVE keeps FixedUpdate from writing a walking velocity again, so the zero set next
    // stands for the whole attack.
    state = CHARACTER_STATE::ATTACK;
    SetVelocity({});
    Fire(trigger);
}

void ShtEnemyBomerang::Update() {
    ShtSingleton* game = Game();
    if (GameManagerPVP::IsGameOver || !game) return;
    const float dt = engine::Time::deltaTime();
    const MonsterShootBomerangBoss& boss = game->shooterAttribut.enemyBossBomerang;
    Face();
    if (state == CHARACTER_STATE::MOVE) {
        // At aspdScale 1.5 a frame of 0.02 s adds 0.03 to each timer; the path below still runs on
        // plain frame time.
        const float scaled = dt * game->currentDifficultParam.aspdScale;
        _delayAttBasic += scaled;
        _delayAttSpecial += scaled;
        _delayStomp += scaled;
        FollowPath(dt);
        // Only the chosen attack's timer is cleared. If basic and special are due together, basic
        // goes first and special keeps its time, so it is taken when the boss is back in MOVE.
        if (_delayAttBasic >= boss.attBasicDelay) {
            _isSpecialBomerang = false;
            _isImmortal = false;
            BeginAttack(kTrgAttack);
            _delayAttBasic = 0.0f;
        } else if (_delayAttSpecial >= boss.attSpecialDelay) {
            _isSpecialBomerang = true;
            _isImmortal = false;
            BeginAttack(kTrgAttack);
            _delayAttSpecial = 0.0f;
        } else if (_delayStomp >= boss.stompDelay) {
            _isImmortal = true;
            BeginAttack(kTrgStomp);
            // The jump starts from where the body stands now; StompSequence moves this point and
            // sets the boss on it.
            _vMove = BodyPosition();
            if (stompWeapon) stompWeapon->PrepareStomp();
            StartCoroutine(StompSequence());
        }
    } else if (state == CHARACTER_STATE::IDDLE) {
        TickIdle(dt);
    }
}

void ShtEnemyBomerang::FixedUpdate() {
    if (GameManagerPVP::IsGameOver) {
        SetVelocity({});
        return;
    }
    ShtSingleton* game = Game();
    if (game && state == CHARACTER_STATE::MOVE)
        SetVelocity(directionMove * game->shooterAttribut.enemyBossBomerang.moveSpeed * game->currentDifficultParam.moveScale);
}

void ShtEnemyBomerang::LockTarget() {
    // Kept until the throw, so a player who moves on after the lock is not tracked.
    _desPos = PlayerPosition();
    ShowLine(_desPos);
}

void ShtEnemyBomerang::ThrowBomerang() {
    ShtSingleton* game = Game();
    ShtBulletBomerang* bomerang = (_isSpecialBomerang ? bomerangSpecial : bomerangBasic).Get();
    const engine::Vector3 from = shootPoint ? shootPoint->position() : transform()->position();
    if (bomerang && game) bomerang->ThrowBomerang(from.x, from.y, _desPos.x, _desPos.y, game->shooterAttribut.enemyBossBomerang.bomerangDamage);
    ShtSingleton::PlaySfx(4, clipThrow);
}

void ShtEnemyBomerang::StompWave() {
    ShtSingleton::PlaySfx(4, clipStomp);
    if (stompWeapon) stompWeapon->SetStomp(true);
}

void ShtEnemyBomerang::ResetEnemyState() {
    ShtEnemyBoss::ResetEnemyState(kIdleSeconds);
    HideLine();
}

// The landing point is taken at the start, which gives the player 0.55 + 0.1 = 0.65 s to leave it
// before the boss moves.
engine::Routine ShtEnemyBomerang::StompSequence() {
    _desPos = PlayerPosition();
    co_await engine::WaitForSeconds(0.55f);
    Fire(kTrgStomp);
    co_await engine::WaitForSeconds(0.1f);
    // The limit is a squared distance, so 0.01 means within 0.1 units. With a fixed step of 0.02 s
    // each pass covers 35 x 0.02 = 0.7 units, and a jump of 7 units takes about 10 passes.
    while ((_vMove - _desPos).sqrMagnitude() > kLandSqr) {
        co_await engine::WaitForFixedUpdate();
        _vMove = engine::Vector2::MoveTowards(_vMove, _desPos, engine::Time::fixedDeltaTime() * kJumpSpeed);
        Teleport(_vMove);
    }
    _delayStomp = 0.0f;
    // Closes the last gap of up to 0.1 units, so the boss stands exactly on the locked point.
    Teleport(_desPos);
    Fire(kTrgStomp);
    co_await engine::WaitForSeconds(1.0f);
    if (stompWeapon) stompWeapon->SetStomp(false);
    _isImmortal = false;
}

void ShtEnemyBomerang::UpdateHealth(int delta) {
    if (_isImmortal) return;
    TakeDamage(delta);
}

void ShtEnemyBomerang::HideAttacks() {
    if (stompWeapon) stompWeapon->SetStomp(false);
}
