#pragma once
// A bounce platform: the player coming down onto it from above is sent up at
// jumpFoce; from below or from the side it does nothing.
#include "platform/engine/Component.hpp"

class FlyingPlatform : public engine::Component {
public:
    /// Moves it to (x, y) and switches it on.
    void Place(float x, float y);
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
