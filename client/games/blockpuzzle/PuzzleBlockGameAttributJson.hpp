#pragma once
// JSON conversions of the block-puzzle records; include only from parsing code.
#include "client/games/blockpuzzle/PuzzleBlockGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

ZELTO_JSON_RECORD(PuzzleBlockDiffParam, blockGroupPatternCode)
ZELTO_JSON_RECORD(PuzzleBlockGameAttribut, baseGameAttribut, scoreIncreaseMiniBlock, scoreIncreaseStrikeBlock,
                  comboJackpotThreshold, scoreStrikeMultiplier, difficultLevelParam)
