#pragma once
// How a flip-book animation runs: over and over, once then hidden, or once
// then left empty.
enum class ANIMATION_TYPE { LOOP = 0, ONCE = 1, ONCE_KEEP = 2 };
