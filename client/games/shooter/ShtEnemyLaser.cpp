/*
 * Runs a boss with three timed attacks, each of them a routine that spans many frames. Update
 * picks an attack in MOVE, and the state then tells Update and FixedUpdate what may go on: ATTACK
 * keeps walking before an aimed shot, SCOUTING walks at its own speed while the beam turns, and
 * NONE stands still. RotatingLaser returns to MOVE by itself, whereas the shot and the meteors
 * stay in NONE until ResetEnemyState is called. Awake makes the meteors and readies the beams, so
 * the attacks only reuse them.
 */
#include "client/games/shooter/ShtEnemyLaser.hpp"

#include <algorithm>

#include "client/games/shooter/ShtBulletLaserDOT.hpp"
#include "client/games/shooter/ShtBulletMeteor.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/Animator.hpp"

using namespace shootergame;

namespace {
constexpr const char* kTrgAttack = "trgAttack";
constexpr const char* kTrgMeteor = "trgMeteor";
constexpr const char* kTrgFinish = "trgFinish";
constexpr const char* kSumonMeteor = "SumonMeteor";
} // namespace

void ShtEnemyLaser::Awake() {
    if (rotateLaser) _laserAnim = rotateLaser->GetComponent<render::Animator>();
    ShtEnemyBoss::Awake();
    // A point in the launcher's local space, to which MeteorRain raises it; despite the name it
    // has nothing to do with the player.
    _desPos = {0.0f, kLauncherHeight};
    DefineInvokable(kSumonMeteor, [this] { SumonMeteor(); });
    DefineInvokable(kResetEnemyState, [this] { ResetEnemyState(); });

    ShtSingleton* game = Game();
    if (!game) return;
    const MonsterShootLaserBoss& boss = game->shooterAttribut.enemyBossLaser;
    // A count of 0 or less makes no meteor, so a rain never reaches past the pool.
    if (objMeteor.IsValid())
        for (int i = 0; i < boss.meteorCount; ++i)
            if (engine::GameObject* made = objMeteor.Instantiate(game->bulletTransform.Get()))
                if (auto* meteor = made->GetComponent<ShtBulletMeteor>()) {
                    meteor->InitialMeteor();
                    made->SetActive(false);
                    _meteors.emplace_back(meteor);
                }
    if (rotateLaser) {
        rotateLaser->InitialBeam();
        rotateLaser->bulletParent = rotateLaser->transform();
        rotateLaser->SetTurnSpeed(boss.rotateSpeed);
    }
    for (auto& beam : basicLaser) {
        if (!beam) continue;
        beam->InitialBeam();
        // Moved out from under the boss, so a beam already fired does not travel along as the boss
        // walks.
        if (beam->bulletParent && game->bulletTransform) beam->bulletParent->SetParent(game->bulletTransform.Get());
    }
}

void ShtEnemyLaser::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    ShtSingleton* game = Game();
    if (!game) return;
    _delayAttBasic = _delayLaser = _delayMeteor = 0.0f;
    const MonsterShootLaserBoss& boss = game->shooterAttribut.enemyBossLaser;
    SpawnBoss(point, isSetPos, ScaledHealth(boss.health), boss.moveSpeed);
}

void ShtEnemyLaser::Fire(const char* trigger) const {
    if (thieAnime) thieAnime->SetTrigger(trigger);
}

void ShtEnemyLaser::Update() {
    ShtSingleton* game = Game();
    if (GameManagerPVP::IsGameOver || !game) return;
    const float dt = engine::Time::deltaTime();
    const MonsterShootLaserBoss& boss = game->shooterAttribut.enemyBossLaser;
    Face();
    switch (state) {
    case CHARACTER_STATE::IDDLE: TickIdle(dt); break;
    case CHARACTER_STATE::MOVE: {
        const float scaled = dt * game->currentDifficultParam.aspdScale;
        _delayAttBasic += scaled;
        _delayLaser += scaled;
        _delayMeteor += scaled;
        FollowPath(dt);
        // The first due attack in this order wins, and the others keep their time for the next
        // MOVE. Timers stand still in the other states, so attacks never overlap through them.
        if (_delayAttBasic >= boss.attBasicDelay) {
            _delayAttBasic = 0.0f;
            Fire(kTrgAttack);
            StartCoroutine(AimedShot());
            // Setting this after the routine has started is sound because AimedShot writes its own
            // state only after a wait of at least 0.7 s.
            state = CHARACTER_STATE::ATTACK;
        } else if (_delayLaser >= boss.attLaserDelay) {
            _delayLaser = 0.0f;
            StartCoroutine(RotatingLaser());
            state = CHARACTER_STATE::SCOUTING;
        } else if (_delayMeteor >= boss.meteorDelay) {
            SetVelocity({});
            _delayMeteor = 0.0f;
            Fire(kTrgMeteor);
            // NONE matches no case here and no branch in FixedUpdate, so the zero velocity set
            // above lasts.
            state = CHARACTER_STATE::NONE;
        }
        break;
    }
    case CHARACTER_STATE::ATTACK: FollowPath(dt); break;
    case CHARACTER_STATE::SCOUTING:
        FollowPath(dt);
        // Scaled by frame time, so the beam turns equally fast at any frame rate.
        if (rotateLaser) rotateLaser->RotateLaser(rotateLaser->turnSpeed() * dt);
        break;
    default: break;
    }
}

void ShtEnemyLaser::FixedUpdate() {
    ShtSingleton* game = Game();
    if (GameManagerPVP::IsGameOver) {
        SetVelocity({});
        return;
    }
    if (!game) return;
    const MonsterShootLaserBoss& boss = game->shooterAttribut.enemyBossLaser;
    const float scale = game->currentDifficultParam.moveScale;
    if (state == CHARACTER_STATE::MOVE || state == CHARACTER_STATE::ATTACK) SetVelocity(directionMove * boss.moveSpeed * scale);
    else if (state == CHARACTER_STATE::SCOUTING) SetVelocity(directionMove * boss.moveSpeedRotate * scale);
}

engine::Routine ShtEnemyLaser::AimedShot() {
    co_await engine::WaitForSeconds(engine::Random::Range(0.7f, 1.7f));
    // Has to leave ATTACK along with the stop, or the next FixedUpdate would set the walking
    // velocity again.
    state = CHARACTER_STATE::NONE;
    SetVelocity({});
    // Read once for both the line and the shot: the beam goes where the line points, and the
    // player has kLockSeconds to step aside.
    const engine::Vector2 target = PlayerPosition();
    _targetLaser = {target.x, target.y, 0.0f};
    ShowLine(target);
    co_await engine::WaitForSeconds(kLockSeconds);
    ShtSingleton* game = Game();
    if (game) ShtSingleton::PlaySfx(4, clipLaser);
    if (!basicLaser.empty()) {
        ShtBulletLaserDOT* beam = basicLaser[static_cast<size_t>(_idxLaser)].Get();
        // Takes the beams in turn, with three of them 0, 1, 2, 0; the index moves on even if the
        // beam at it is gone.
        _idxLaser = (_idxLaser + 1) % static_cast<int>(basicLaser.size());
        const engine::Vector3 from = shootPoint ? shootPoint->position() : transform()->position();
        if (beam && game)
            beam->ShootProjectile(target - engine::Vector2{from.x, from.y}, {from.x, from.y}, game->shooterAttribut.enemyBossLaser.laserDamage);
    }
    Fire(kTrgAttack);
    co_await engine::WaitForSeconds(kLockSeconds);
    HideLine();
}

engine::Routine ShtEnemyLaser::RotatingLaser() {
    const engine::Vector2 player = PlayerPosition();
    if (ShtSingleton* game = Game()) game->SpawnEffectEnemy(player.x, player.y, true);
    co_await engine::WaitForSeconds(0.2f);
    // The player's position is read again after the wait, so the boss arrives where the player is
    // now, which can differ from where the effect showed.
    Teleport(PlayerPosition());
    // Fetched anew after the wait, since the game may have gone in the meantime.
    ShtSingleton* game = Game();
    if (rotateLaser && game) rotateLaser->ActiveLaser(game->shooterAttribut.enemyBossLaser.laserDamage);
    co_await engine::WaitForSeconds(2.0f);
    ShtSingleton::PlaySfx(4, clipRotate);
    // With a rotateDuration of 5 the whole attack lasts 0.2 + 2 + 5 + 1 = 8.2 s, all of it in
    // SCOUTING.
    co_await engine::WaitForSeconds(Game() ? Game()->shooterAttribut.enemyBossLaser.rotateDuration : 0.0f);
    if (_laserAnim) _laserAnim->SetTrigger(kTrgFinish);
    co_await engine::WaitForSeconds(1.0f);
    if (rotateLaser) rotateLaser->gameObject()->SetActive(false);
    // Goes straight back to MOVE, without the idle time the other attacks get from
    // ResetEnemyState.
    state = CHARACTER_STATE::MOVE;
}

void ShtEnemyLaser::SumonMeteor() {
    // A hidden boss cannot run a routine, so a call that comes after its death does nothing.
    if (gameObject()->activeInHierarchy()) StartCoroutine(MeteorRain());
}

engine::Vector2 ShtEnemyLaser::LauncherPosition() const {
    const engine::Vector3 p = meteorTransform ? meteorTransform->position() : transform()->position();
    return {p.x, p.y};
}

engine::Routine ShtEnemyLaser::MeteorRain() {
    if (!meteorTransform) co_return;
    // Each rain starts the launcher from its parent's origin; only z is kept.
    meteorTransform->localPosition = {0.0f, 0.0f, meteorTransform->localPosition.z};
    meteorTransform->gameObject()->SetActive(true);
    // Every pass closes a share of the gap that is left, so the target is approached but not
    // reached and the loop needs the 0.1 tolerance. With a fixed step of 0.02 s the share is 0.1,
    // and a gap of 5 becomes 4.5, then 4.05.
    while (meteorTransform && _desPos.y - meteorTransform->localPosition.y > 0.1f) {
        co_await engine::WaitForFixedUpdate();
        if (!meteorTransform) co_return;
        const float step = engine::Mathf::Clamp(engine::Time::fixedDeltaTime() * 5.0f, 0.0f, 1.0f);
        const engine::Vector3 at = meteorTransform->localPosition;
        meteorTransform->localPosition = {engine::Mathf::Lerp(at.x, _desPos.x, step), engine::Mathf::Lerp(at.y, _desPos.y, step), at.z};
    }
    const MonsterShootLaserBoss* boss = Game() ? &Game()->shooterAttribut.enemyBossLaser : nullptr;
    // Bounded by the pool as well, which can be smaller than the tuning when an instance could not
    // be made: a count of 6 with 4 pooled meteors rains 4.
    const int count = boss ? std::min(boss->meteorCount, static_cast<int>(_meteors.size())) : 0;
    if (count > 0) {
        // The first meteor falls at once and straight at the player; the later ones scatter within
        // meteorRadius of wherever the player is at that moment.
        if (ShtBulletMeteor* first = _meteors[0].Get()) first->SpawnMeteor(LauncherPosition(), PlayerPosition());
        _idxMeteor = 1;
        // For a count of 5 this loop drops four more, the last one 4 x kMeteorEvery after the
        // first. A meteor that is gone is skipped, but its wait still passes.
        while (_idxMeteor < count) {
            co_await engine::WaitForSeconds(kMeteorEvery);
            const float radius = Game() ? Game()->shooterAttribut.enemyBossLaser.meteorRadius : 0.0f;
            if (ShtBulletMeteor* next = _meteors[static_cast<size_t>(_idxMeteor)].Get())
                next->SpawnMeteor(LauncherPosition(), PlayerPosition() + RandomInsideCircle(radius));
            ++_idxMeteor;
        }
    }
    if (meteorTransform) meteorTransform->gameObject()->SetActive(false);
}

void ShtEnemyLaser::UpdateHealth(int delta) { TakeDamage(delta); }

// Hiding the boss ends its routines, so RotatingLaser and MeteorRain would not reach their own
// last step that switches these objects off. Aimed beams and meteors already sent out are left
// alone.
void ShtEnemyLaser::HideAttacks() {
    if (rotateLaser) rotateLaser->gameObject()->SetActive(false);
    if (meteorTransform) meteorTransform->gameObject()->SetActive(false);
}
