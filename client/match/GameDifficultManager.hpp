#pragma once
// Raises the difficulty level over a match: 0 at the start, 1 after the first
// random delay, then a random level from 2 to 5 after every further delay.
// It advances only while the game calls UpdateTimer (game time).
#include <functional>

#include "platform/engine/Component.hpp"

class GameDifficultManager : public engine::Component {
public:
    /// Called after every level change.
    std::function<void()> OnChangeDifficultEvent;

    int CurrentDifficultLevel() const { return _currentDifficultLevel; }
    /// Stores the bounds (seconds) and draws the first delay from them.
    void InitialTimer(float min, float max);
    /// One step, on this frame's game time.
    void UpdateTimer();
    void ChangeDifficultLevel();

    float timerDelay() const { return _timerDelay; }

private:
    float _timerMin = 0.0f;
    float _timerMax = 0.0f;
    int _currentDifficultLevel = 0;
    float _crrTimerChange = 0.0f;
    float _timerDelay = 0.0f;
};
