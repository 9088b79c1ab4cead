#pragma once
// Title data "rouletteData", and the player's read-only "rouletteData" of the
// same form.
#include <cstdint>

struct RouletteTypeData {
    int spinQuota = 0;
    int spinCost = 0;  // coins

    bool operator==(const RouletteTypeData&) const = default;
};

struct RouletteData {
    int rouletteVersion = 0;
    int64_t timestampVersion = 0;  // Unix seconds of the next refresh
    RouletteTypeData basicRoulette;
    RouletteTypeData premiumRoulette;

    bool operator==(const RouletteData&) const = default;
};
