/*
 * Groups the slot machine's tuning numbers with its reward table, all zero or empty until filled.
 */
#pragma once
// Title data "slotMachineGameData".
#include <string>
#include <vector>

struct SlotContentUnit {
    std::string rewardID;
    // The type fixes no length, so check it before indexing by row.
    std::vector<int> itemSlotCode;  // one symbol per row
};

struct SlotMachineData {
    float spinDelay = 0.0f;
    int spinCost = 0;
    int maxSlotEXP = 0;
    int adsRechargeSecond = 0;
    int TSRechargeSecond = 0;
    float rowSpinSpeed = 0.0f;
    float rowBounceGap = 0.0f;
    float rowBounceSpeed = 0.0f;
    float rowDelayTarget = 0.0f;
    std::vector<SlotContentUnit> rewardSlotContent;
};
