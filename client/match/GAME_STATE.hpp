#pragma once
// The match state; there is no value 0.

enum class GAME_STATE { IDDLE = 1, ON_GAME = 2, GAME_OVER = 3, WAIT = 4, JACKPOT = 5 };
