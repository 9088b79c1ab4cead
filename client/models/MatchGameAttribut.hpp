#pragma once
// Tuning record of a fish-matching game this client does not contain; kept so
// its title data still converts.
#include <vector>

struct FoodMatchParam {
    int boxCount = 0;
    float fishSpeed = 0.0f;
    float switchDelay = 0.0f;
    int jumpChance = 0;

    FoodMatchParam() = default;
    FoodMatchParam(int boxCount, float fishSpeed, float switchDelay, int jumpChance)
        : boxCount(boxCount), fishSpeed(fishSpeed), switchDelay(switchDelay), jumpChance(jumpChance) {}
};

struct MatchGameAttribut {
    int scoreIncrease = 0;
    int scoreDecrease = 0;
    int starJackpotPoint = 0;
    int jackpotReq = 0;
    int rainbowScore = 0;
    float jackpotDuration = 0.0f;
    float rainbowFishDelay = 0.0f;
    float jackpotSpeed = 0.0f;
    int rainbowFishChance = 0;
    float abilityDuration = 0.0f;
    float abilityDelay = 0.0f;
    int abilityChance = 0;
    std::vector<FoodMatchParam> difficultLevelParam;
};
