#pragma once
// The block-puzzle tuning the client ships (content/games/blockpuzzle/default-tuning.json):
// a game entry holding "puzzleBlockAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view BlockPuzzleDefaultTuningText();
