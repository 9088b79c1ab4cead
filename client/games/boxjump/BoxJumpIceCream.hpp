#pragma once
// An ice cream: flies straight at the point where the character stood when it
// was spawned, spinning. On the character it splashes over the screen (no
// points lost) or breaks the shield; a tap bursts it; unmet it hides after
// 16 / speed seconds.
#include "client/games/boxjump/IDisableOnTouch.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace physics {
class Rigidbody2D;
}

class BoxJumpIceCream : public engine::Component, public IDisableOnTouch {
public:
    static constexpr float kSpin = 5.0f;  // angular impulse, either way

    engine::Handle<engine::Transform> effectTouchObj;
    engine::Handle<engine::Transform> effectContactObj;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<physics::Rigidbody2D> thisRbd;

    BoxJumpIceCream();
    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void SpawnObject(engine::Vector2 pos, engine::Vector3 target);
    void DisableOnTap() override;
    void DeactiveThis();

    engine::Vector3 target() const { return _target; }

private:
    engine::Vector3 _target{};
    bool _onContact = false;
};
