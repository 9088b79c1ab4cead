#pragma once
// The bomber turret: stands on its point and, whenever it is idle with the
// player in range, launches a homing bomb (skipped when that bomb of its
// ring is still out) and cools down for aspd. It starts 1 s after its spawn
// and works only while it is on screen.
#include <vector>

#include "client/games/shooter/ShtBulletRing.hpp"
#include "client/games/shooter/ShtEnemyBasic.hpp"

class ShtBulletBomb;

class ShtEnemyMissile : public ShtEnemyBasic {
public:
    static constexpr const char* MTD_STATE = "ChangeState";
    static constexpr float kWakeSeconds = 1.0f;

    /// Launch effects, shown in turn.
    std::vector<engine::Handle<engine::GameObject>> attackWave;

    ShtEnemyMissile() : ShtEnemyBasic(SHT_ENEMY::BOMBER) {}
    void Awake() override;
    void Start() override;
    void Update() override;
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;
    void KillEnemy() override;

    const ShtBulletRing<ShtBulletBomb>& bombs() const { return _bombs; }
    size_t bombIndex() const { return _idxBomb; }

private:
    int _bulletSize = 5;
    ShtBulletRing<ShtBulletBomb> _bombs;
    size_t _idxBomb = 0;
    size_t _idxWave = 0;
    float _sqrRange = 0.0f;
};
