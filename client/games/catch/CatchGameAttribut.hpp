#pragma once
// The jewel-catch tuning record: the member "catchGameAttribut" of the game's
// entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

struct JewelAttribut {
    int scoreAdd = 0;          // points for a catch
    int spawnProbability = 0;  // percent, against a roll from 1 to 100 (normal jewels only)
    float spawnRate = 0.0f;    // seconds between spawn attempts
};

/// The per-level part.
struct FoodCatchParam {
    float thunderRate = 0.0f;      // seconds between thunder clouds
    float thunderDuration = 0.0f;  // seconds a ready cloud waits before it strikes
};

struct CatchGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int scoreDecrease = 0;       // points a strike on the tray takes
    float jewelGravity = 0.0f;   // gravity scale of every falling jewel
    float stunDuration = 0.0f;   // seconds
    float kebalDuration = 0.0f;  // seconds of immunity after the stun
    JewelAttribut jewelJackpotAttribut;
    JewelAttribut jewelBonusAttribut;
    /// One per normal jewel kind, in the order of the pool's templates.
    std::vector<JewelAttribut> jewelNormalAttribut;
    /// One per difficulty level 0 to 5.
    std::vector<FoodCatchParam> difficultLevelParam;
};

struct CatchGameAnalytic {
    int THD = 0;  // thunder clouds spawned in the match
};
