#pragma once
// The box-jump tuning record: the member "jumpBoxGameAttribut" of the game's
// entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

/// The per-level part.
struct JumpBoxGameParam {
    float speedBoxMin = 0.0f;  // units per second, drawn per box
    float speedBoxMax = 0.0f;
    float speedTNTMin = 0.0f;
    float speedTNTMax = 0.0f;
    float speedObstacle = 0.0f;        // units per second; a hazard lives 16 / speed seconds
    int probabilityObstacle = 0;       // percent per box spawn
    int probabilityTNT = 0;            // percent per box launched
    int probabilityBubbleJackpot = 0;  // percent per box spawn in jackpot mode
};

struct JumpBoxGameAttribut {
    BaseGameAttribut baseGameAttribut;
    float missBoxDistance = 0.0f;         // least |character y - box y| of a landing
    float delaySpawnBoxAfterMiss = 0.0f;  // seconds; 0 or less: the ordinary rule
    int decreaseScoreTNT = 0;
    int decreaseScoreRocket = 0;
    int decreaseScoreBox = 0;
    int perfectScore = 0;
    int coolScore = 0;
    int goodScore = 0;
    int jackpotBubblePoint = 0;
    /// One per difficulty level 0 to 5.
    std::vector<JumpBoxGameParam> difficultLevelParam;
};
