#pragma once
// The chicken tuning the client ships (content/games/chicken/default-tuning.json):
// a game entry holding "chickenGameAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view ChickenDefaultTuningText();
