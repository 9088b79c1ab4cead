#pragma once
// The rocket: homes on the character, its course and heading renewed every
// fixed step. On the character it costs points and breaks the combo (or
// breaks the shield); a tap bursts it; unmet it hides after 16 / speed seconds.
#include "client/games/boxjump/IDisableOnTouch.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class BoxJumpObstacle : public engine::Component, public IDisableOnTouch {
public:
    engine::Handle<render::SpriteRenderer> thisSprite;
    engine::Handle<engine::Transform> effectTouchObj;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<physics::Rigidbody2D> thisRbd;

    BoxJumpObstacle();
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void SpawnObject(engine::Vector2 pos, engine::Vector3 target);
    void DisableOnTap() override;
    void DeactiveThis();

    float angle() const { return _angle; }

private:
    engine::Vector3 _target{};
    engine::Vector3 _forward{0.0f, 0.0f, 1.0f};
    bool _onContact = false;
    float _angle = 0.0f;
};
