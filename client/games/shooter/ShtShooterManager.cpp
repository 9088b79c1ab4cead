/*
 * Drives one shooter match by filling in the steps of the base state machine. EnumInitialGame
 * prepares the arena and opens play, PlayStep advances the per-frame helpers, and EndGameEvent
 * clears the arena before the base ending runs. The power-up works through four scale factors on
 * the shared ShtSingleton, which other code reads as multipliers; 1 means no effect.
 */
#include "client/games/shooter/ShtShooterManager.hpp"

#include "client/games/shooter/CameraShaker.hpp"
#include "client/games/shooter/ShtComboManager.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "platform/engine/GameObject.hpp"

ShtShooterManager::ShtShooterManager() { _usesJackpotState = false; }

void ShtShooterManager::Awake() {
    if (!Instance) Instance = this;
    GameManagerPVP::Awake();
}

void ShtShooterManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ShtShooterManager::Start() {
    GameManagerPVP::Start();
    StartMatchMaking();
}

void ShtShooterManager::Update() { UpdateMatchState(0.0f); }

void ShtShooterManager::PlayStep(bool) {
    if (CameraShake::CameraShaker* shaker = CameraShake::CameraShaker::Instance.Get()) shaker->UpdateCamera();
    ShtSingleton* game = ShtSingleton::Instance.Get();
    if (game && game->comboManager) game->comboManager->UpdateComboTimer();
    ShtWeaponInventory::InvokeUpdateReload();
    if (game && game->difficultManager) game->difficultManager->UpdateTimer();
}

engine::Routine ShtShooterManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    ShtSingleton* game = ShtSingleton::Instance.Get();
    // Loops, limits and scales are set up before the state becomes ON_GAME below.
    if (game) game->InitialAttribut();
    SetTimeDuration(game ? game->shooterAttribut.baseGameAttribut.timeGameDuration : 0);
    gameState = GAME_STATE::ON_GAME;
}

engine::Routine ShtShooterManager::EndGameEvent() {
    if (ShtSingleton* game = ShtSingleton::Instance.Get()) game->OnFinishGame();
    // A finger still down at the end would otherwise go on counting as a press.
    if (jsAim) jsAim->isPointerDown = false;
    co_await GameManagerPVP::EndGameEvent();
}

engine::Routine ShtShooterManager::EnumAbility() {
    if (powerUpStart) powerUpStart->SetActive(true);
    if (powerUpEff) powerUpEff->SetActive(true);
    ShtSingleton* game = ShtSingleton::Instance.Get();
    // Without the singleton there is nothing to scale and the wait is zero seconds.
    float duration = 0.0f;
    if (game) {
        const MonsterShootAbility& ability = game->shooterAttribut.abilityComponent;
        game->scalePlayerMove = ability.scaleMoveSpeed;
        game->scalePlayerApsd = ability.scaleAspd;
        game->scalePlayerDamage = ability.scaleDamage;
        game->scalePlayerReload = ability.scaleReload;
        duration = game->shooterAttribut.baseGameAttribut.abilityDuration;
    }
    co_await engine::WaitForSeconds(duration);
    // The scales go back to 1 before the base routine finishes the ability.
    ForceDisableAbility();
    co_await GameManagerPVP::EnumAbility();
}

// Can run at any time, even twice, since it sets fixed values instead of dividing the bonus out
// again.
void ShtShooterManager::ForceDisableAbility() {
    if (powerUpEff) powerUpEff->SetActive(false);
    if (ShtSingleton* game = ShtSingleton::Instance.Get())
        game->scalePlayerMove = game->scalePlayerApsd = game->scalePlayerDamage = game->scalePlayerReload = 1.0f;
}

void ShtShooterManager::PlayBGMGame() {
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    const ShtSingleton* game = ShtSingleton::Instance.Get();
    // Reads OnBossMode at the moment of the call, so callers change the mode first. Without a boss
    // clip the match music plays during a boss too.
    global->PlayAudioMusic(game && game->OnBossMode && clipBGMBoss ? clipBGMBoss : clipMusic);
}
