#pragma once
// A plane: it crosses the field like a minion, pointing where it flies. A tap
// on it costs the plane's points, breaks the combo, blows it up (the
// explosion in the middle of the field, smoke where it was) and restarts a
// running time mission; crossing untouched costs nothing. It ignores the
// destroyer, and once the match is over taps on it change nothing.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class MinionPlaneBehaviour : public engine::Component {
public:
    // Scene settings.
    engine::Handle<physics::Rigidbody2D> rbd;
    engine::Handle<render::SpriteRenderer> thisSprite;  // not used: the picture turns with the object
    engine::Handle<engine::Transform> thisTransform;

    /// Enters the field (position, velocity, heading) and switches on.
    void SetVelocity();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool onTouched() const { return _onTouched; }
    engine::Vector2 speed() const { return _speed; }
    engine::Vector2 spawnPosition() const { return _spawnPosition; }

private:
    void BackToPool();
    bool _onTouched = false;
    engine::Vector2 _speed{};
    engine::Vector2 _spawnPosition{};
};
