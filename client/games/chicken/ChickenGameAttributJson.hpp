/*
 * Lists the fields of each chicken tuning struct for JSON conversion; a field added to a struct
 * needs its name added to the matching list here too, or the conversion does not cover it.
 */
#pragma once
// JSON conversions of the chicken records; include only from parsing code.
#include "client/games/chicken/ChickenGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

ZELTO_JSON_RECORD(ChickenScore, scorePoint, spawnProbability)
ZELTO_JSON_RECORD(ChickenDiffParam, chickenWalkSpeed, chickenSpawnRate, allyProbability, bulkSpawnProbability,
                  chickenMoveDelay, chickenMoveProbability)
ZELTO_JSON_RECORD(ChickenGameAttribut, baseGameAttribut, scoreDecreaseMiss, scoreDecreaseAlly, wumboChickenDuration,
                  bossSpawnRate, bossSpawnProbability, bossScorePoint, bossHealth, bossMoveChance, bossMoveDelay,
                  bossWalkSpeed, chickenEnemy, chickenJackpot, difficultLevelParam)
