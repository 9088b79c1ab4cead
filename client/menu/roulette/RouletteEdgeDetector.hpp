#pragma once
// The sensor one slot before the pointer: when the armed slot reaches it, it
// switches the pointer's sensor on, so the brake always starts as the slot
// comes under the pointer, never part-way through it.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Collider2D;
}

class RouletteEdgeDetector : public engine::Component {
public:
    // Set in the template: the pointer sensor's collider.
    engine::Handle<physics::Collider2D> arrowDetector;

    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void OnTriggerStay2D(physics::Collider2D* other) override;

    /// The pointer's sensor off and this sensor ready again.
    void ResetSensor();
    bool IsArmed() const { return _flag; }

private:
    void Arm(physics::Collider2D* other);
    bool _flag = false;
};
