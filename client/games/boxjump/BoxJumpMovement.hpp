#pragma once
// A box: slides at the stack's height to the middle column and waits there.
// The character coming down on it lands (the box stops, breaks its art,
// grades the landing and joins the stack); the character still standing
// when it arrives is a side hit (a penalty, and the box vanishes).
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class GameTaskTriggerEvent;
namespace render {
class Animation;
class SpriteRenderer;
}

class BoxJumpMovement : public engine::Component {
public:
    static constexpr const char* ANIM_LANDING = "boxLanding";
    static constexpr float kLandingLength = 0.45f;

    // Set in the template.
    engine::Handle<render::SpriteRenderer> thisSprite;
    engine::Handle<render::Animation> thisAnimation;
    engine::Handle<engine::Transform> thisTransform;

    BoxJumpMovement();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

    void SpawnBox(engine::Vector2 pos, float speed, int layer);
    /// Back into the pool (the recycler's hook).
    void EnqueueBox();
    void DeactiveThis();

    int spriteIndex() const { return _spriteIndex; }
    float distance() const { return _distance; }
    bool onCollision() const { return _onCollision; }

private:
    void Land();
    void SideHit(const physics::Collision2D& collision);
    engine::Handle<GameTaskTriggerEvent> _taskTrigger;
    engine::Vector3 _desPos{};
    float _speed = 0.0f;
    float _distance = 0.0f;
    bool _onCollision = false;
    int _spriteIndex = 0;
};
