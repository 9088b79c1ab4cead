#pragma once
// The block-puzzle tuning record: the member "puzzleBlockAttribut" of the
// game's entry in the game database. JSON member names equal the field names.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

/// The per-level part: the piece templates a tray may draw, as indices into
/// the spawner's template list; a code listed twice is drawn twice as often.
struct PuzzleBlockDiffParam {
    std::vector<int> blockGroupPatternCode;
};

struct PuzzleBlockGameAttribut {
    BaseGameAttribut baseGameAttribut;
    int scoreIncreaseMiniBlock = 0;    // points per block of a dropped piece
    int scoreIncreaseStrikeBlock = 0;  // points per cleared set
    int comboJackpotThreshold = 0;     // carried in the record, unused by the game
    std::vector<float> scoreStrikeMultiplier;  // carried in the record, unused by the game
    /// One per difficulty level 0 to 5.
    std::vector<PuzzleBlockDiffParam> difficultLevelParam;
};
