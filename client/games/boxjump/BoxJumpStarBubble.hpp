#pragma once
// A jackpot star bubble: drifts up from below or down from above; a tap pops
// it for jackpotBubblePoint points (the jackpot multiplier applies); it hides
// after 5 s. It meets nothing but the tap.
#include "client/games/boxjump/IDisableOnTouch.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}

class BoxJumpStarBubble : public engine::Component, public IDisableOnTouch {
public:
    static constexpr float kLifetime = 5.0f;
    static constexpr float kDrift = 0.4f;  // gravity scale

    engine::Handle<engine::Transform> bubbleEffect;
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> thisTransform;

    BoxJumpStarBubble();
    void Start() override;
    void SpawnBubbleStar(engine::Vector2 pos, int direction);
    void DisableOnTap() override;
    void DeactiveThis();
};
