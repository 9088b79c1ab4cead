#pragma once
// The box-jump tuning the client ships (content/games/boxjump/default-tuning.json):
// a game entry holding "jumpBoxGameAttribut", used when the title's own does not serve.
#include <string_view>

std::string_view BoxJumpDefaultTuningText();
