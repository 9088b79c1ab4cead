#pragma once
// What the pooled melee, ranged and bomber enemies share: the picture and
// its frame animation, the path to the player (melee and ranged), the two
// facings, and spawning, dying once and going back to the pool.
#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtPathFollower.hpp"
#include "client/games/shooter/ShtSpriteFlipbook.hpp"

namespace render {
class SpriteRenderer;
}

class ShtEnemyBasic : public ShtCharacterManager {
public:
    engine::Handle<render::SpriteRenderer> avatarSprite;

    void Awake() override;
    /// The base rule; at 0 health, once: KillEnemy, the mission counts 1 and
    /// the kill reward drops where it fell.
    void UpdateHealth(int delta) override;
    /// Health 0, dead, hidden, back to its queue and off the match-end list.
    void KillEnemy() override;

    void OnPathComplete(const services::Path& path) { _path.Take(path); }
    ShtPathFollower& pathFollower() { return _path; }
    const ShtSpriteFlipbook& animation() const { return _anim; }
    SHT_ENEMY kind() const { return _kind; }

protected:
    explicit ShtEnemyBasic(SHT_ENEMY kind) : _kind(kind) {}

    /// A walker's creation: angle 0, MOVE, no facing yet.
    void WakeWalker();
    /// Health and speed, the spawn effect where it stands, on the match-end list, shown.
    void SpawnBasic(int health, float speed);
    /// Only two facings: up to 45 degrees RIGHT (mirrored), over 135 LEFT;
    /// in between it keeps its facing. True when the facing changed.
    bool TurnToAim();
    /// The request timer on frame time and the walk toward the current waypoint.
    void FollowPath(float seconds);
    engine::Vector2 BodyPosition() const;
    /// Velocity = walking direction x speed x the difficulty's moveScale.
    void Walk();

    SHT_ENEMY _kind;
    ShtPathFollower _path;
    ShtSpriteFlipbook _anim;
};
