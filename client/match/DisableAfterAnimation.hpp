#pragma once
// Switches its object off from an animation event at the end of a clip.
#include "platform/engine/Component.hpp"

class DisableAfterAnimation : public engine::Component {
public:
    DisableAfterAnimation();
    /// The animation event "deactiveSelf".
    void deactiveSelf();
};
