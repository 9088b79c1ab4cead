#pragma once
// A normal minion (indexPrefab 0 to n-1, its kind) or the jackpot minion
// (negative indexPrefab). Spawned just outside an edge, it crosses the field
// at the level's speed, its frames flipping on real time (so they run through
// a pause), mirrored to face its way. A tap on it or the destroyer's touch
// kills it for its points and a combo step; reaching a border costs points
// and breaks the combo. Once the match is over neither changes anything: the
// minion crosses on and goes back to its queue at the border.
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class GameTaskTriggerEvent;
struct ShtAnimationSprite;
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class MinionNormalBehaviour : public engine::Component {
public:
    // Scene settings.
    int indexPrefab = 0;
    /// The kill effect, detached at start so that it stays where the minion died.
    engine::Handle<engine::Transform> transEffect;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<physics::Rigidbody2D> rbd;
    engine::Handle<render::SpriteRenderer> rendererMinionFront;
    /// Shows the first frame.
    engine::Handle<render::SpriteRenderer> rendererMinionEffect;
    /// Its frames (state 0); its ID names the queue it returns to.
    std::shared_ptr<const ShtAnimationSprite> assetSprite;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Enters the field (position, velocity, first frame) and switches on.
    void SetVelocity();
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void EnqueueToPool();

    bool onTouched() const { return _onTouched; }
    int scoreAdd() const { return _scoreAdd; }
    int idxSprite() const { return _idxSprite; }
    engine::Vector2 speed() const { return _speed; }
    engine::Vector2 spawnPosition() const { return _spawnPosition; }
    bool isAnimating() const { return _animate; }

private:
    void Kill();
    void Escape();
    void ShowFrame(render::SpriteRenderer* renderer, int frame) const;

    bool _onTouched = false;
    bool _animate = false;  // the frame step runs only for more than one frame
    int _spriteSize = 0;
    float _spriteSpeed = 0.0f;
    float _spd = 0.0f;
    int _idxSprite = 0;
    int _scoreAdd = 0;
    engine::Vector2 _speed{};
    engine::Vector2 _spawnPosition{};
    engine::Handle<GameTaskTriggerEvent> _taskTrigger;
};
