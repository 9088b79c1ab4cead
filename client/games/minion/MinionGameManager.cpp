/*
 * Runs the minion match on top of GameManagerPVP, which owns the match states. While play runs,
 * PlayStep turns new touches into destroyers, lets the pool roll for spawns and advances the
 * difficulty timer. The power-up routine shows the tornado, brakes it at the end and restores it
 * before handing back to the base routine.
 */
#include "client/games/minion/MinionGameManager.hpp"

#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/physics/PointEffector2D.hpp"

MinionGameManager::MinionGameManager() : _rayLength(10) {}

void MinionGameManager::Awake() {
    if (objAbilityTornado) _abilityEffect = objAbilityTornado->GetComponent<physics::PointEffector2D>();
    GameManagerPVP::Awake();
}

void MinionGameManager::Start() {
    GameManagerPVP::Start();
    _hitCast.assign(static_cast<size_t>(_rayLength), {});
    _theCam = engine::Camera::main();
    if (_theCam) _cameraTransform = _theCam->transform();
    StartMatchMaking();
    // Kept so that EnumAbility can undo the brake; otherwise the next power-up would start with
    // the heavy damping.
    if (_abilityEffect) _originDragPointEff2D = _abilityEffect->linearDamping;
}

void MinionGameManager::SpawnDetector() {
    if (!_theCam) return;
    MinionGamePool* pool = MinionGamePool::Instance.Get();
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only the frame in which a finger lands counts, so holding or dragging it places no
        // further destroyers.
        if (touch.phase != engine::TouchPhase::Began) continue;
        _spawnPosDes = _theCam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
        if (pool) pool->SpawnObjectPool(_spawnPosDes.x, _spawnPosDes.y, MinionGamePool::OBJ_ID_DESTROYER);
    }
}

void MinionGameManager::PlayStep(bool jackpot) {
    SpawnDetector();
    if (MinionGamePool* pool = MinionGamePool::Instance.Get()) {
        pool->SpawnMinionNormal();
        // The jackpot timer advances only inside this call, so it stands still while the flag is
        // off.
        if (jackpot) pool->SpawnMinionJackpot();
        pool->SpawnPlane();
    }
    if (MinionGameSingleton* settings = MinionGameSingleton::Instance.Get(); settings && settings->difficultManager)
        settings->difficultManager->UpdateTimer();
}

void MinionGameManager::Update() { UpdateMatchState(kAfterJackpotHold); }

engine::Routine MinionGameManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get();
    // The clock gets its duration before the state opens play, and both wait for the base routine
    // to finish. Without settings the duration is 0.
    SetTimeDuration(settings ? settings->minionAttribut.baseGameAttribut.timeGameDuration : 0);
    gameState = GAME_STATE::ON_GAME;
}

engine::Routine MinionGameManager::EnumAbility() {
    if (objAbilityTornado) objAbilityTornado->SetActive(true);
    const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get();
    co_await engine::WaitForSeconds(settings ? settings->minionAttribut.baseGameAttribut.abilityDuration : 0.0f);
    // The brake comes on top of the configured duration: an ability of 5 seconds keeps the tornado
    // up for 5.5.
    if (_abilityEffect) _abilityEffect->linearDamping = kTornadoBrakeDamping;
    co_await engine::WaitForSeconds(kTornadoBrakeSeconds);
    if (objAbilityTornado) objAbilityTornado->SetActive(false);
    if (_abilityEffect) _abilityEffect->linearDamping = _originDragPointEff2D;
    // The base routine runs last, when the tornado is already hidden and its damping is back to
    // normal.
    co_await GameManagerPVP::EnumAbility();
}

void MinionGameManager::ForceDisableAbility() {
    // Only the match's end forces it off, so the damping is left as it is.
    if (objAbilityTornado) objAbilityTornado->SetActive(false);
}

physics::PointEffector2D* MinionGameManager::abilityEffect() const { return _abilityEffect.Get(); }
