#pragma once
// What the laser boss and the boomerang boss share: the path to the player,
// the facing by mirroring the picture, the aiming line, the idle time after
// an attack, and dying once with the boss's kill reward.
#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtPathFollower.hpp"
#include "platform/audio/AudioClip.hpp"

namespace render {
class SpriteRenderer;
}

class ShtEnemyBoss : public ShtCharacterManager {
public:
    static constexpr const char* kResetEnemyState = "ResetEnemyState";

    engine::Handle<engine::Transform> shootPoint;
    /// Picture root, mirrored by the facing.
    engine::Handle<engine::Transform> avatarTransform;
    /// The aiming line's picture; its parent is the line's root, turned toward the target.
    engine::Handle<render::SpriteRenderer> lineSign;

    /// Also notes the aiming line; the bosses make their pools here, when the
    /// match scene starts, so that no appearance allocates.
    void Awake() override;
    /// Nothing of the base's start: the spawn has set the state and the facing.
    void Start() override {}

    void OnPathComplete(const services::Path& path) { _path.Take(path); }
    ShtPathFollower& pathFollower() { return _path; }
    float idleLeft() const { return _delayIddle; }
    bool lineShown() const;

protected:
    /// Right of the player: LEFT at scale (1, 1); left of it: RIGHT at (-1, 1).
    void Face();
    void FollowPath(float seconds);
    engine::Vector2 BodyPosition() const;
    void SetVelocity(engine::Vector2 velocity);
    void Teleport(engine::Vector2 to);
    /// The line turned from its own position toward `target`, stretched to the distance, shown.
    void ShowLine(engine::Vector2 target);
    void HideLine();
    /// Idle for `seconds`, then MOVE.
    void ResetEnemyState(float seconds);
    /// The idle countdown; true in the frame it ends.
    void TickIdle(float seconds);
    /// Health, speed and MOVE at the spawn, shown.
    void SpawnBoss(engine::Vector2 point, bool isSetPos, int health, float speed);
    /// The base rule; at 0 health, once: dead, hidden (ending its routines),
    /// the mission counts 1 and the boss's kill reward drops.
    bool TakeDamage(int delta);
    /// Hides what the boss leaves outside its own object; called at its death.
    virtual void HideAttacks() {}

    ShtPathFollower _path;
    engine::Handle<engine::Transform> _lineTransform;
    float _lineHeight = 0.1f;
    float _delayIddle = 0.0f;
};
