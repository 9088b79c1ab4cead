#pragma once
// The chicken tuning record: the member "chickenGameAttribut" of the game's
// entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

struct ChickenScore {
    int scorePoint = 0;        // points for a kill
    /// An enemy type: its slots out of 100 in the type table. The jackpot
    /// chicken: percent chance that an enemy switched on in jackpot mode is one.
    int spawnProbability = 0;
};

/// The per-level part.
struct ChickenDiffParam {
    float chickenWalkSpeed = 0.0f;  // units per second, downwards
    float chickenSpawnRate = 0.0f;  // seconds between spawns
    int allyProbability = 0;        // percent
    int bulkSpawnProbability = 0;   // percent chance of two to four at once
    float chickenMoveDelay = 0.0f;  // seconds between lane-change attempts
    int chickenMoveProbability = 0; // percent per attempt
};

struct ChickenGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int scoreDecreaseMiss = 0;
    int scoreDecreaseAlly = 0;
    float wumboChickenDuration = 0.0f;  // seconds the giant chicken stands
    int bossSpawnRate = 0;              // seconds between boss attempts
    float bossSpawnProbability = 0.0f;  // percent, against an integer roll
    int bossScorePoint = 0;
    int bossHealth = 0;                 // taps
    int bossMoveChance = 0;             // percent per attempt
    float bossMoveDelay = 0.0f;         // seconds
    float bossWalkSpeed = 0.0f;         // units per second, downwards
    /// One per enemy type, in the order of the pool's enemy sprite sets.
    std::vector<ChickenScore> chickenEnemy;
    ChickenScore chickenJackpot;
    /// One per difficulty level 0 to 5.
    std::vector<ChickenDiffParam> difficultLevelParam;
};
