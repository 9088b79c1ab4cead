#pragma once
// The base of every shooter character: the player, the enemies and the
// bosses. It holds the walking and aiming vectors, the facing, the state and
// health with its world-space bar.
//
// The enemy interface the match relies on (enemies and bosses override it):
//   - SpawnUnit(point, isSetPos): move to the point when isSetPos, take
//     health and speed from the tuning (InitializeCharacter) and show itself;
//     a melee, ranged or bomber enemy then calls ShtSingleton::AddKillable(this).
//   - KillEnemy(): hide, ShtSingleton::EnqueueEnemy(kind, this) and
//     ShtSingleton::RemoveKillable(this); the match calls it on every live
//     enemy when it ends.
//   - UpdateHealth(delta): every hit and heal; an enemy brought to 0 calls
//     KillEnemy, counts its mission goal and the kill reward
//     (ShtSingleton::SpawnItemOnDethEnemy) once.
#include "client/games/shooter/ShtTypes.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class Transform;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class Animator;
}
class GameTaskTriggerEvent;

class ShtCharacterManager : public engine::Component {
public:
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<render::Animator> thieAnime;
    /// Scaled in x by health / maxHP; may be absent.
    engine::Handle<engine::Transform> healthBar;

    CHARACTER_DIRECTION crrDir = CHARACTER_DIRECTION::UNKNOWN;
    engine::Vector2 directionMove{};
    engine::Vector2 directionAim{};
    CHARACTER_STATE state = CHARACTER_STATE::NONE;
    float angleArrow = 0.0f;  // degrees from +x, -180 to 180
    int crrHP = 0;
    float angle = 0.0f;  // unsigned degrees between directionAim and +x
    engine::Vector2 hpBarScale{1.0f, 0.1f};
    bool isDeath = false;
    int maxHP = 0;
    float crrDelayAttack = 0.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    /// The facing from directionAim; a change fires its trigger and ChangeDirectionAction.
    virtual void SetDirection();
    virtual void ChangeDirectionAction() {}
    /// Health = clamp(health + delta, 0, maxHP); the bar follows.
    virtual void UpdateHealth(int delta);
    virtual void Attack() {}
    virtual void InitializeCharacter(int health, float speed);
    /// Moves to the point when isSetPos.
    virtual void SpawnUnit(engine::Vector2 point, bool isSetPos);
    /// Hides the unit and hands it back to its pool (enemies); nothing in the base.
    virtual void KillEnemy() {}

    float moveSpeed() const { return _moveSpeed; }
    engine::Vector2 position2D() const;
    GameTaskTriggerEvent* triggerTask() const;

protected:
    void FireDirectionTrigger(CHARACTER_DIRECTION direction);
    static CHARACTER_DIRECTION FacingOf(float angle, engine::Vector2 aim);

    engine::Handle<GameTaskTriggerEvent> _triggerTask;
    engine::Handle<engine::Transform> thisTransform;
    int hashUp = 0, hashDown = 0, hashRight = 0, hashLeft = 0, crrDirHash = 0;
    float _moveSpeed = 0.0f;
};
