/*
 * Runs the match as a state machine stepped once per frame. Play in ON_GAME is interrupted by WAIT
 * when the static flag IsSpawnBlocksGroup reports a new tray, and WAIT hands back to ON_GAME after
 * the slide. IsAllowMoveBlock is the lock on dragging: it opens only at the end of a slide and
 * closes at the start of a match, of a slide and of the ending.
 */
#include "client/games/blockpuzzle/BlockPuzzleManager.hpp"

#include "client/games/blockpuzzle/BlockPuzzleSingleton.hpp"
#include "client/games/blockpuzzle/BlockSpawnController.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/PauseManager.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"

// The flags are static and may still hold the last match's values, so they are lowered before
// matchmaking begins.
void BlockPuzzleManager::Start() {
    GameManagerPVP::Start();
    IsAllowMoveBlock = false;
    IsSpawnBlocksGroup = false;
    StartMatchMaking();
}

void BlockPuzzleManager::Update() {
    if (PauseManager::isPaused) return;
    engine::Transform* tray = blockSelectContainer.Get();
    switch (gameState) {
    case GAME_STATE::ON_GAME:
        UpdateTimer();
        // The end of the match is tested before a waiting tray, so a tray filled in the same frame
        // no longer slides in.
        if (IsGameOver) {
            gameState = GAME_STATE::GAME_OVER;
        } else if (IsSpawnBlocksGroup) {
            IsAllowMoveBlock = false;
            _crrTimer = kSlideSeconds;
            if (tray) tray->localPosition = _defaultPos;
            gameState = GAME_STATE::WAIT;
        } else if (BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get(); settings && settings->difficultManager) {
            settings->difficultManager->UpdateTimer();
        }
        break;
    case GAME_STATE::WAIT: {
        const float delta = engine::Time::deltaTime();
        // Each frame covers a share of what is left: at 60 frames per second 11 / 60, about 0.18,
        // so x goes from 6 to 4.9 in the first. The clamp stops a frame longer than 1/11 s from
        // overshooting.
        if (tray) tray->localPosition = engine::Vector3::Lerp(tray->localPosition, {0, 0, 0}, engine::Mathf::Clamp01(delta * kSlideRate));
        _crrTimer -= delta;
        if (_crrTimer <= 0.0f) {
            // The easing only approaches the origin, so the end of the timer sets it exactly.
            if (tray) tray->localPosition = {0, 0, 0};
            IsAllowMoveBlock = true;
            IsSpawnBlocksGroup = false;
            gameState = GAME_STATE::ON_GAME;
        }
        break;
    }
    case GAME_STATE::GAME_OVER: StartCoroutine(EndGameEvent()); break;
    default: break;
    }
}

// The clock is set and the first tray requested before ON_GAME lets Update run the timer. Without
// a settings object the duration is 0.
engine::Routine BlockPuzzleManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    const BlockPuzzleSingleton* settings = BlockPuzzleSingleton::Instance.Get();
    SetTimeDuration(settings ? settings->puzzleAttribut.baseGameAttribut.timeGameDuration : 0);
    if (BlockSpawnController* spawner = BlockSpawnController::instance.Get()) spawner->SpawnBlockGroup();
    gameState = GAME_STATE::ON_GAME;
}

engine::Routine BlockPuzzleManager::EndGameEvent() {
    IsAllowMoveBlock = false;
    co_await GameManagerPVP::EndGameEvent();
}
