#pragma once
// The slingshot tuning the client ships (content/games/slingshot/default-tuning.json):
// a game entry holding "smashGameAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view SlingshootDefaultTuningText();
