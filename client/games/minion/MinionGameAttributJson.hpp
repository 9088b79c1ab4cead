#pragma once
// JSON conversions of the minion records; include only from parsing code.
#include "client/games/minion/MinionGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

ZELTO_JSON_RECORD(MinionAttribut, scorePoint, spawnProbability, spawnRate)
ZELTO_JSON_RECORD(MinionGameParam, minionRateScale, minionSpeed, planeRateScale, planeSpeed)
ZELTO_JSON_RECORD(MinionGameAttribut, baseGameAttribut, scoreDecreaseMiss, difficultLevelParam, minionNormalAttribut,
                  minionJackpotAttribut, planeAttribut)
