/*
 * Names the fields of the two slingshot tuning records to the JSON macro so that parsing code can
 * convert them; a field added to either struct must join its list here to take part.
 */
#pragma once
// JSON conversions of the slingshot records; include only from parsing code.
#include "client/games/slingshot/SmashManGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

ZELTO_JSON_RECORD(SmashManGameParam, monsterBossSpeed, monsterWalkSpeed, monsterJumpSpeed, monsterFlySpeed,
                  obstacleDisableDelay, energySpeed, jackpotBubbleCount, probabilityObstacle, probabilityBomb, bombDelay)
ZELTO_JSON_RECORD(SmashManGameAttribut, baseGameAttribut, decreaseScoreBomb, decreaseScoreEnemy, decreaseScoreObstacle,
                  decreaseScoreZeroEnergy, perfectScore, coolScore, goodScore, jackpotBubblePoint, forcePower, perfectLimit,
                  coolLimit, difficultLevelParam)
