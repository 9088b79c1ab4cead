#pragma once
// A scripted jewel-catch player: one finger held on the character, moving the
// tray a little each frame towards the lowest falling jewel (a finger moves,
// it does not jump). The caller delivers the finger: through the event system
// headless, or as mouse events in a window.
#include <optional>

#include "platform/engine/Vector2.hpp"

namespace testing_support {

class CatchPlayer {
public:
    /// Where the finger should be this frame, in screen pixels; empty while no match is on.
    static std::optional<engine::Vector2> Finger();
};

} // namespace testing_support
