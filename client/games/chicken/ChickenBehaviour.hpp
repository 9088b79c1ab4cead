#pragma once
// What enemy and ally chickens share: the spawn into a lane, the 10 frames a
// second walk cycle of their sprite set, and the lane changes (an impulse
// sideways, then a snap onto the new lane's x on arrival; the edge lanes
// always turn inward). The per-frame step runs through the settings object's
// broadcast, which a chicken joins while it is switched on.
#include <memory>

#include "client/assets/MatchIdentity.hpp"
#include "client/games/chicken/ChickenGameSingleton.hpp"
#include "client/games/chicken/ChickenUpdateBroadcast.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace physics {
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

/// Where a chicken's or a boss's score text goes: its place `at`, held
/// inside the field (x -1.6 to 1.6, y -4.3 to 5).
engine::Vector2 ScoreTextPosition(engine::Vector3 at);

class ChickenBehaviour : public ChickenUpdatable {
public:
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr float kLaneImpulse = 5.0f;  // newton seconds on a 1 kg chicken

    using CHICKEN_STATE = ChickenGameSingleton::CHICKEN_STATE;

    // Scene settings.
    engine::Handle<physics::Rigidbody2D> rbd;
    engine::Handle<render::SpriteRenderer> chickenSprite;
    engine::Handle<render::SpriteRenderer> deathSprite;
    engine::Handle<engine::Transform> deathObj;
    engine::Handle<engine::Transform> thisTransform;

    void OnDisable() override;
    void UpdateBehaviour() override;

    CHICKEN_STATE state() const { return _state; }
    int spawnIndex() const { return _spawnIndex; }
    bool isRightDir() const { return _isRightDir; }
    bool onTouched() const { return _onTouched; }
    int idxSprite() const { return _idxSprite; }

protected:
    /// The spawn: into `lane` at (x, y), switched on and walking down.
    void Launch(float x, float y, int lane);
    /// Taken out of play: stopped and switched off.
    void TakeOut();
    /// The death mark at the chicken's place, showing `look`'s fall sprite.
    void ShowDeath(const MatchIdentity* look);
    /// The sprite set it walks with now.
    virtual const MatchIdentity* Look() const = 0;
    /// Where its score text goes: its place, held inside the field.
    engine::Vector2 HeldPosition() const;

    CHICKEN_STATE _state = CHICKEN_STATE::WALK;
    engine::Vector2 _vecMove{};
    bool _isRightDir = false;
    bool _onTouched = false;
    int _idxSprite = 0;
    int _spawnIndex = 0;
    int _random = 0;
    float _crrTimeSprite = 0.0f;
    float _crrMoveDelay = 0.0f;
    float _moveDelay = 0.0f;
    int _moveChance = 0;
    int _spriteWalkSize = 0;

private:
    void ChangeLane();
};
