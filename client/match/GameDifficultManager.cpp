/*
 * Collects frame time until the drawn delay is reached, then draws a new delay and changes the
 * level.
 */
#include "client/match/GameDifficultManager.hpp"

#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"

void GameDifficultManager::InitialTimer(float min, float max) {
    _timerMin = min;
    _timerMax = max;
    _timerDelay = engine::Random::Range(min, max);
}

void GameDifficultManager::UpdateTimer() {
    _crrTimerChange += engine::Time::deltaTime();
    if (_timerDelay > _crrTimerChange) return;
    // The timer is restarted before the event fires, so a listener already sees the new delay.
    _crrTimerChange = 0.0f;
    _timerDelay = engine::Random::Range(_timerMin, _timerMax);
    ChangeDifficultLevel();
}

void GameDifficultManager::ChangeDifficultLevel() {
    // The integer upper bound is exclusive, so 6 is not drawn; the same level can come twice
    // running.
    _currentDifficultLevel = _currentDifficultLevel == 0 ? 1 : engine::Random::Range(2, 6);
    if (OnChangeDifficultEvent) OnChangeDifficultEvent();
}
