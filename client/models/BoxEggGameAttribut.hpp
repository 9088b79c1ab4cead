#pragma once
// Tuning record of an egg game this client does not contain.
#include <vector>

struct EggPointValue {
    std::vector<int> points;
    int keyPoint = 0;
};

struct BoxEggGameAttribut {
    int abilityChance = 0;
    std::vector<EggPointValue> eggPoint;
};
