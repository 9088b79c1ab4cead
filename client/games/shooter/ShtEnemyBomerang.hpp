#pragma once
// The boomerang boss: walks after the player and, as its timers come due
// (only in MOVE, at aspdScale; the first due wins), throws a boomerang to the
// player's locked position and back, throws the special boomerang that
// bursts there, or jumps onto the player's locked position with a stomp that
// hurts and stuns. It cannot be hurt from the start of a stomp until 1 s
// after it lands. Its throw and stomp animations call LockTarget,
// ThrowBomerang, StompWave and ResetEnemyState.
#include "client/games/shooter/ShtEnemyBoss.hpp"
#include "platform/engine/Routine.hpp"

class ShtBulletBomerang;
class ShtWeaponStomp;

class ShtEnemyBomerang : public ShtEnemyBoss {
public:
    static constexpr float kIdleSeconds = 0.25f;
    static constexpr float kJumpSpeed = 35.0f;
    static constexpr float kLandSqr = 0.01f;

    audio::AudioClipPtr clipThrow, clipStomp;
    engine::Handle<ShtWeaponStomp> stompWeapon;
    engine::Handle<ShtBulletBomerang> bomerangBasic, bomerangSpecial;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void UpdateHealth(int delta) override;
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;

    void LockTarget();
    void ThrowBomerang();
    void StompWave();
    void ResetEnemyState();

    bool isImmortal() const { return _isImmortal; }
    bool isSpecialBomerang() const { return _isSpecialBomerang; }
    engine::Vector2 desPos() const { return _desPos; }
    float delayAttBasic() const { return _delayAttBasic; }
    float delayAttSpecial() const { return _delayAttSpecial; }
    float delayStomp() const { return _delayStomp; }

protected:
    void HideAttacks() override;

private:
    engine::Routine StompSequence();
    void Fire(const char* trigger) const;
    void BeginAttack(const char* trigger);

    float _delayAttBasic = 0.0f, _delayAttSpecial = 0.0f, _delayStomp = 0.0f;
    engine::Vector2 _vMove{};
    engine::Vector2 _desPos{};
    bool _isSpecialBomerang = false;
    bool _isImmortal = false;
};
