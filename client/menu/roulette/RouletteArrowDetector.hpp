#pragma once
// The pointer's sensor: armed by the edge sensor, it brakes the wheel with a
// random angular damping the first time the armed slot reaches it, so the
// wheel comes to rest with the slot under the pointer.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Collider2D;
class Rigidbody2D;
} // namespace physics

class RouletteArrowDetector : public engine::Component {
public:
    static constexpr const char* kSlotTag = "tag_nampan";

    // Set in the template.
    engine::Handle<physics::Rigidbody2D> boardRigidbody;
    float dragMin = 0.0f;  ///< 1/s
    float dragMax = 0.0f;  ///< 1/s

    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void OnTriggerStay2D(physics::Collider2D* other) override;

    void ResetFlag() { _flag = false; }
    bool IsBraking() const { return _flag; }

private:
    void Brake(physics::Collider2D* other);
    bool _flag = false;
};
