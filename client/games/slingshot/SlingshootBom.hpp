#pragma once
// A bomb thrown onto a platform as it is cleared: fire or virus on a coin
// toss, from either side toward the middle. Its fuse runs from its landing;
// at zero it explodes and its blast area is shown across the field. A tap
// defuses it first. It is switched off at the end of the match.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class GameTaskTriggerEvent;
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
class TextMesh;
}

class SlingshootBom : public engine::Component {
public:
    static constexpr float kTextLift = 0.6f;
    static constexpr float kSpinImpulse = 0.35f;

    // Set in the template.
    engine::Handle<render::TextMesh> txtCounter;
    engine::Handle<engine::Transform> txtTransform;
    engine::Handle<engine::GameObject> bomSpriteTrans;  // the defused bomb
    engine::Handle<engine::GameObject> bomArea;         // the blast area
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<render::SpriteRenderer> bomSprite;
    engine::Handle<render::SpriteRenderer> thisSprite;
    engine::Handle<physics::Rigidbody2D> thisRbd;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    bool isVirus() const { return _isVirusBom; }
    bool isGrounded() const { return _isGrounded; }
    float fuse() const { return _crrDelay; }
    /// The whole seconds the counter shows for `fuse` seconds left (halves to even).
    static int CounterValue(float fuse);

private:
    engine::Handle<GameTaskTriggerEvent> _taskTrigger;
    bool _isVirusBom = false;
    engine::Vector2 _spawnPoint{2.1f, 1.0f};
    float _xDir = 0.0f;
    float _crrDelay = 1.0f;
    bool _isGrounded = false;
    int _shown = -1;
};
