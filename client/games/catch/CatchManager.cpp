/*
 * Drives a jewel-catch match on top of the shared match states. Start measures where things may
 * appear, in world units, and then starts the matchmaking. During play, PlayStep hands the pool a
 * fresh x for each kind and advances the difficulty timer. The routines add the game's own steps
 * around those of the base class: the match length, the tray's collider and the magnet.
 */
#include "client/games/catch/CatchManager.hpp"

#include "client/games/catch/CatchGameAttributJson.hpp"
#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {
// On a screen 1080 pixels wide, jewels appear between pixel 40 and pixel 1040.
constexpr float kEdgeInset = 40.0f;  // screen pixels inside each edge where jewels appear
}

void CatchManager::Start() {
    GameManagerPVP::Start();
    // Measured before the matchmaking starts, because until then the band and the lanes are all at
    // x = 0.
    MeasureSpawnArea();
    StartMatchMaking();
}

void CatchManager::MeasureSpawnArea() {
    if (engine::Camera* cam = engine::Camera::main()) {
        _xSpawnMin = cam->ScreenToWorldPoint({kEdgeInset, 0.0f, 0.0f}).x;
        _xSpawnMax = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()) - kEdgeInset, 0.0f, 0.0f}).x;
    }
    if (!spawnPoint) return;
    for (int i = 0; i < kLanes; ++i) {
        // The marker visits -300, -150, 0, 150 and 300 in canvas units, and its world x is stored
        // at each stop. It stays at the last one afterwards.
        spawnPoint->anchoredPosition = {-300.0f + 150.0f * static_cast<float>(i), 0.0f};
        _xSpawnPos[static_cast<size_t>(i)] = spawnPoint->WorldPosition().x;
    }
}

void CatchManager::PlayStep(bool jackpot) {
    CatchGamePool* pool = CatchGamePool::instance.Get();
    if (pool) {
        pool->SpawnJewelNormal(engine::Random::Range(_xSpawnMin, _xSpawnMax));
        // Each kind draws its own x, so jewels spawned in the same step do not line up.
        if (jackpot) pool->SpawnJewelJackpot(engine::Random::Range(_xSpawnMin, _xSpawnMax));
        pool->SpawnJewelBonus(engine::Random::Range(_xSpawnMin, _xSpawnMax));
        // The upper bound is exclusive, giving lanes 0 to 4.
        pool->SpawnThunder(_xSpawnPos[static_cast<size_t>(engine::Random::Range(0, kLanes))]);
    }
    if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get(); settings && settings->difficultManager)
        settings->difficultManager->UpdateTimer();
}

void CatchManager::Update() { UpdateMatchState(kAfterJackpotHold); }

void CatchManager::OnJackpotEnter() {
    if (objRain) objRain->SetActive(false);
}

void CatchManager::OnJackpotExit() {
    if (objRain) objRain->SetActive(true);
}

engine::Routine CatchManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    const CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    // The length is set before the state changes to ON_GAME, so play starts with its full time.
    // Without a settings object it is 0.
    SetTimeDuration(settings ? settings->catchAttribut.baseGameAttribut.timeGameDuration : 0);
    gameState = GAME_STATE::ON_GAME;
}

engine::Routine CatchManager::EndGameEvent() {
    // Switched off before the base routine, so nothing more is caught while the ending runs.
    if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get()) settings->DisableCollider();
    co_await GameManagerPVP::EndGameEvent();
}

engine::Routine CatchManager::EnumAbility() {
    if (objAbilityMagnet) objAbilityMagnet->SetActive(true);
    const CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    // The magnet pulls for the whole wait, and the base routine follows once it is off.
    co_await engine::WaitForSeconds(settings ? settings->catchAttribut.baseGameAttribut.abilityDuration : 0.0f);
    if (objAbilityMagnet) objAbilityMagnet->SetActive(false);
    co_await GameManagerPVP::EnumAbility();
}

void CatchManager::ForceDisableAbility() {
    // Acts at once, without waiting for the delay in EnumAbility; switching off an inactive magnet
    // changes nothing.
    if (objAbilityMagnet) objAbilityMagnet->SetActive(false);
}

void CatchManager::SetGameAnalytic() {
    CatchGameAnalytic analytic;
    if (const CatchGameSingleton* settings = CatchGameSingleton::Instance.Get()) analytic.THD = settings->catchAnalytic.THD;
    GameAnalyticString = jsonrecord::ToJsonText(analytic);
}
