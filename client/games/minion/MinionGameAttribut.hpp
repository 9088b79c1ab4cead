#pragma once
// The minion game's tuning record: the member "minionCrushAttribut" of the
// game's entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

/// One kind of crossing object: a minion kind, the jackpot minion or the plane.
struct MinionAttribut {
    int scorePoint = 0;        // points for a kill; for the plane, points a tap takes
    int spawnProbability = 0;  // percent, against a roll from 1 to 100
    float spawnRate = 0.0f;    // period of the spawn attempts on the scaled spawn timer, seconds
};

/// The per-level part.
struct MinionGameParam {
    float minionRateScale = 0.0f;  // speed factor of the minion and jackpot spawn timers
    float minionSpeed = 0.0f;      // crossing speed of minions, units per second
    float planeRateScale = 0.0f;   // speed factor of the plane spawn timer
    float planeSpeed = 0.0f;       // crossing speed of planes, units per second
};

struct MinionGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int scoreDecreaseMiss = 0;  // points lost when a minion reaches the border
    /// One per difficulty level 0 to 5.
    std::vector<MinionGameParam> difficultLevelParam;
    /// One per normal minion kind, in the order of the pool's templates.
    std::vector<MinionAttribut> minionNormalAttribut;
    MinionAttribut minionJackpotAttribut;
    MinionAttribut planeAttribut;
};
