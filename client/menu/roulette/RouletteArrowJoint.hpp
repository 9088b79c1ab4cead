#pragma once
// The flap at the pointer: each peg of the wheel that passes it kicks it
// with a torque impulse and a tick.
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Collider2D;
class Rigidbody2D;
} // namespace physics

class RouletteArrowJoint : public engine::Component {
public:
    static constexpr const char* kPegTag = "theBox";

    // Set in the template.
    float torque = 0.0f;  ///< newton metre seconds
    audio::AudioClipPtr clipArrow;

    void Awake() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    int ticks() const { return _ticks; }

private:
    engine::Handle<physics::Rigidbody2D> _thisRbd;
    int _ticks = 0;
};
