#pragma once
// The jewel-catch tuning the client ships (content/games/catch/default-tuning.json):
// a game entry holding "catchGameAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view CatchDefaultTuningText();
