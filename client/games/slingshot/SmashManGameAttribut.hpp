#pragma once
// The slingshot tuning record: the member "smashGameAttribut" of the game's
// entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

/// The per-level part, one entry per difficulty level 0 to 5.
struct SmashManGameParam {
    float monsterBossSpeed = 0.0f;  // units per second
    float monsterWalkSpeed = 0.0f;
    /// Horizontal; the hop is 3 times and the gravity scale 1.5 times this.
    float monsterJumpSpeed = 0.0f;
    float monsterFlySpeed = 0.0f;
    float obstacleDisableDelay = 0.0f;  // seconds after a clear; 0 or less: at once
    float energySpeed = 0.0f;           // share of the full bar drained per second
    int jackpotBubbleCount = 0;         // stars released by a boss that is hit
    int probabilityObstacle = 0;        // percent, against a roll from 1 to 100
    int probabilityBomb = 0;            // percent, against a roll from 1 to 100
    float bombDelay = 0.0f;             // fuse seconds, from the bomb's landing
};

struct SmashManGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int decreaseScoreBomb = 0;
    int decreaseScoreEnemy = 0;
    int decreaseScoreObstacle = 0;
    int decreaseScoreZeroEnergy = 0;
    int perfectScore = 0;
    int coolScore = 0;
    int goodScore = 0;
    int jackpotBubblePoint = 0;
    float forcePower = 0.0f;    // launch impulse at a full pull (held to 420)
    float perfectLimit = 0.0f;  // energy share at or above which a launch is PERFECT
    float coolLimit = 0.0f;     // energy share at or above which a launch below perfectLimit is COOL
    std::vector<SmashManGameParam> difficultLevelParam;
};
