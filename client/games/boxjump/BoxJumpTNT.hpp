#pragma once
// A TNT box: slides through the middle and on across the whole play area.
// Hitting the character costs points and brings the next box late; jumped
// over, it meets the recycler on the far side, which brings the next box.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class BoxJumpTNT : public engine::Component {
public:
    engine::Handle<engine::Transform> thisTransform;

    void Update() override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void SpawnBox(engine::Vector2 pos, float speed);

    engine::Vector3 desPos() const { return _desPos; }

private:
    void BackToPool();
    engine::Vector3 _desPos{};
    float _speed = 0.0f;
    bool _onCollision = false;
};

/// The slide both box kinds share: toward `to` by at most speed x frame
/// time, stopping exactly on it; nothing once the match is over.
void SlideToward(engine::Transform& moved, engine::Vector3 to, float speed);
