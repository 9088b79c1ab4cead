#pragma once
// The grade of a landing, shown by the grade pop-up (BoxJumpEmoji).
enum class JumpBoxScore { PERFECT = 0, COOL = 1, GOOD = 2 };
