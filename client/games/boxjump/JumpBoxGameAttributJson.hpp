/*
 * Names the fields through which the two tuning records are converted from and to JSON.
 */
#pragma once
// JSON conversions of the box-jump records; include only from parsing code.
#include "client/games/boxjump/JumpBoxGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

// A field added to a record must be listed here as well, or it takes no part in the conversion.
ZELTO_JSON_RECORD(JumpBoxGameParam, speedBoxMin, speedBoxMax, speedTNTMin, speedTNTMax, speedObstacle, probabilityObstacle,
                  probabilityTNT, probabilityBubbleJackpot)
ZELTO_JSON_RECORD(JumpBoxGameAttribut, baseGameAttribut, missBoxDistance, delaySpawnBoxAfterMiss, decreaseScoreTNT,
                  decreaseScoreRocket, decreaseScoreBox, perfectScore, coolScore, goodScore, jackpotBubblePoint,
                  difficultLevelParam)
