#pragma once
// A simple jewel-catch player: one finger held on the character, moving the
// tray a little each frame towards the lowest falling jewel, and out of the
// lane of a thunder cloud about to strike (a finger moves, it does not jump).
// The caller delivers the finger, through the UI event system.
#include <optional>

#include "platform/engine/Vector2.hpp"

class CatchBot {
public:
    /// Where the finger should be this frame, in screen pixels; empty while no match is on.
    static std::optional<engine::Vector2> Finger();
};
