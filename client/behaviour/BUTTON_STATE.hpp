#pragma once
// Where a press-feedback animation is: at rest, shrinking, or growing back.
enum class BUTTON_STATE { IDDLE = 0, DOWN = 1, UP = 2 };
