#pragma once
// JSON conversions of the jewel-catch records; include only from parsing code.
#include "client/games/catch/CatchGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

ZELTO_JSON_RECORD(JewelAttribut, scoreAdd, spawnProbability, spawnRate)
ZELTO_JSON_RECORD(FoodCatchParam, thunderRate, thunderDuration)
ZELTO_JSON_RECORD(CatchGameAttribut, baseGameAttribut, scoreDecrease, jewelGravity, stunDuration, kebalDuration,
                  jewelJackpotAttribut, jewelBonusAttribut, jewelNormalAttribut, difficultLevelParam)
ZELTO_JSON_RECORD(CatchGameAnalytic, THD)
