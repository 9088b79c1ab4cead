/*
 * Holds the lottery's limit, roll range, cost and reward prefix, zero or empty until filled.
 */
#pragma once
// Title data "lotteryConfig".
#include <string>

struct LotteryConfigData {
    int holdLimit = 0;
    int minRoll = 0;
    int maxRoll = 0;
    int rollCost = 0;
    std::string rewardPrefix;
};
