#pragma once
// The ranged enemy: walks after the player, stops when it has a clear line
// of fire within its range, and shoots one bullet 0.25 s into each attack.
//   MOVE      in range with the shot timer at aspd: a clear line attacks, a
//             blocked one restarts the timer (it walks on).
//   ATTACK    0.45 s standing; the bullet leaves at 0.2 s left; then SCOUTING.
//   SCOUTING  standing: out of range walks on; in range with the timer at
//             aspd attacks again on a clear line, else walks on with the
//             timer restarted.
#include "client/games/shooter/ShtBulletRing.hpp"
#include "client/games/shooter/ShtEnemyBasic.hpp"

class ShtBulletEnemy;

class ShtEnemyRange : public ShtEnemyBasic {
public:
    static constexpr float kAttackSeconds = 0.45f;
    static constexpr float kFireAtLeft = 0.2f;

    engine::Handle<engine::Transform> weaponTransform;
    engine::Handle<engine::Transform> shootPoint;

    ShtEnemyRange() : ShtEnemyBasic(SHT_ENEMY::RANGE) {}
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SetDirection() override;
    void Attack() override;
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;

    /// Within range and nothing but the player on the ray along the aim.
    bool InRange() const;
    bool ClearLine() const;
    float shotTimer() const { return crrDelayAttack; }
    bool attacked() const { return _attacked; }
    const ShtBulletRing<ShtBulletEnemy>& bullets() const { return _bullets; }

private:
    void Fire();
    void PlayAnimation(int index);

    float _sqrRange = 0.0f;
    int _bulletSize = 5;
    ShtBulletRing<ShtBulletEnemy> _bullets;
    float _attackTimer = 0.0f;
    bool _attacked = false;
};
