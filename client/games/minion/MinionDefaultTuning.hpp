#pragma once
// The minion tuning the client ships (content/games/minion/default-tuning.json):
// a game entry holding "minionCrushAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view MinionDefaultTuningText();
