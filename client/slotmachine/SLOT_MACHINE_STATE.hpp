#pragma once
// What a reel is doing this frame.
enum class SLOT_MACHINE_STATE { STOP = 0, SPIN = 1, TARGET = 2, BOUNCE_UP = 3, BOUNCE_DOWN = 4, WAIT_TARGET = 5 };
