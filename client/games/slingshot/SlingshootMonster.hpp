#pragma once
// The base of the slingshot's four monsters. A monster is switched on with
// its platform (fresh at a random spot, on the "Enemy" layer), moves in its
// kind's way until it is hit by the character or its platform freezes, then
// clears or freezes its platform, counts once for the mission, takes its hit
// look and physics, and 0.1 s later passes to the passive layer. Switched off
// with its holder or platform, it switches itself off, so it stays off when
// they come on again.
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class GameTaskTriggerEvent;
class SlingshootPlatform;
struct MatchIdentity;
namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

class SlingshootMonster : public engine::Component {
public:
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr float kPassiveDelay = 0.1f;

    // Set in the template.
    engine::Handle<SlingshootPlatform> platformParent;
    engine::Handle<render::SpriteRenderer> thisSprite;
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> thisTransform;

    SlingshootMonster();
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Joins its platform's freeze list, once (from the first start at the
    /// latest; the pool joins them as it makes the platform).
    void JoinPlatform();
    /// Hit: once per activation, and only while on.
    void OnContactPlayer();
    /// The kind's hit look and physics.
    virtual void FrezzeMonster() {}
    void ChangeLayer();

    bool isHit() const { return _onContactPlayer; }
    int frame() const { return _crrIdxSprite; }
    int platformIndex() const { return _platformIndex; }

protected:
    /// The kind's sprite set; null for the boss, which is animated.
    virtual const MatchIdentity* SpriteSet() const { return nullptr; }
    /// Frame count from the kind's set (on the first start).
    void TakeSpriteSize();
    /// One frame-time step of the flip-book (while not hit).
    void UpdateFlipBook();
    /// Cleared until the first frame, when the set can animate.
    void ClearPicture();
    /// The first sprite of the set's other pose, when it has one.
    void ShowHitLook();

    int _platformIndex = 0;
    int _crrIdxSprite = 0;
    int _spriteSize = 4;
    float _crrDelaySprite = 0.0f;
    bool _onContactPlayer = false;
    engine::Handle<GameTaskTriggerEvent> _taskTrigger;

private:
    bool _joinedPlatform = false;
};
