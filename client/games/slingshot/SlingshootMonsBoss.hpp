#pragma once
// The jackpot boss: walks under its animator (at least one 3 s walk between
// two jumps), turns at the walls; hit, it releases the jackpot stars. The
// platforms switch it on and off around the jackpot.
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector2.hpp"

namespace render {
class Animator;
}

class SlingshootMonsBoss : public SlingshootMonster {
public:
    static constexpr float kJumpSpeed = 8.0f;
    static constexpr float kJumpPrepare = 0.2f;
    static constexpr float kJumpSeconds = 1.5f;
    static constexpr float kWalkSeconds = 3.0f;

    // Set in the template.
    engine::Handle<render::Animator> anime;
    engine::Handle<engine::GameObject> avatarParent;

    void OnEnable() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void FrezzeMonster() override;
    void SetBoss(bool isActive);

    engine::Vector2 speed() const { return _speed; }
    int jumpDelay() const { return _jumpDelay; }

private:
    engine::Routine EnumMovement();
    void Walk(float horizontal);
    void ResetAnimator();
    engine::Vector2 _speed{};
    engine::Vector2 _spawnPoint{1.9f, 0.96f};
    float _xSpawnPos = 1.8f;
    int _jumpDelay = 1;
    engine::RoutineHandle _movement;
};
