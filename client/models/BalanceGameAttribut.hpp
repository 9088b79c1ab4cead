/*
 * Plain tuning values: one game-wide record holding a list of per-level parameter sets.
 */
#pragma once
// Tuning record of a balancing game this client does not contain.
#include <vector>

struct BalanceGameParam {
    float rotationSpeed = 0.0f;
    float beratKasur = 0.0f;
    float jarakLaser = 0.0f;

    // Declared because the three-value constructor below would otherwise suppress it, and resizing
    // a vector of these needs it.
    BalanceGameParam() = default;
    BalanceGameParam(float rotationSpeed, float beratKasur, float jarakLaser)
        : rotationSpeed(rotationSpeed), beratKasur(beratKasur), jarakLaser(jarakLaser) {}
};

struct BalanceGameAttribut {
    int scoreIncrease = 0;
    int scoreDecrease = 0;
    int starJackpotPoint = 0;
    int jackpotReq = 0;
    int bonusPoint = 0;
    int bonusChance = 0;
    float jackpotDuration = 0.0f;
    float starJackpotRate = 0.0f;
    float bonusDelay = 0.0f;
    float abilityDuration = 0.0f;
    float abilityDelay = 0.0f;
    int abilityChance = 0;
    // GetLevelParam can read this list; a level past the end takes the last entry.
    std::vector<BalanceGameParam> difficultLevelParam;
};
