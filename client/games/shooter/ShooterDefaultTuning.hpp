#pragma once
// The shooter tuning the client ships (content/games/shooter/default-tuning.json):
// a game entry holding "shootGameAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view ShooterDefaultTuningText();
