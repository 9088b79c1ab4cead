#pragma once
// The laser boss: walks after the player and cycles through an aimed laser
// shot, a rotating laser after jumping onto the player, and a rain of
// meteors. Its attack timers grow only in MOVE (at aspdScale), so its
// attacks never overlap; the first due wins, in that order.
//   MOVE      timers grow; aimed shot -> ATTACK, rotating laser -> SCOUTING,
//             meteors -> NONE (its animation calls SumonMeteor, then
//             ResetEnemyState).
//   ATTACK    walks on for 0.7 to 1.7 s, then NONE with the target locked.
//   NONE      until its animation calls ResetEnemyState: IDDLE for 1 s.
//   SCOUTING  walks slowly while the laser turns; MOVE after it ends.
#include <vector>

#include "client/games/shooter/ShtEnemyBoss.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Vector3.hpp"

class ShtBulletLaserDOT;
class ShtBulletMeteor;

class ShtEnemyLaser : public ShtEnemyBoss {
public:
    static constexpr float kIdleSeconds = 1.0f;
    static constexpr float kLauncherHeight = 4.5f;
    static constexpr float kMeteorEvery = 0.2f;
    static constexpr float kLockSeconds = 0.5f;

    audio::AudioClipPtr clipLaser, clipRotate;
    engine::Prefab objMeteor;
    /// The meteor launcher: a child that rises above the boss.
    engine::Handle<engine::Transform> meteorTransform;
    std::vector<engine::Handle<ShtBulletLaserDOT>> basicLaser;
    engine::Handle<ShtBulletLaserDOT> rotateLaser;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void UpdateHealth(int delta) override;
    void SpawnUnit(engine::Vector2 point, bool isSetPos) override;

    /// From the meteor animation.
    void SumonMeteor();
    /// From the aimed-shot and meteor animations: idle 1 s.
    void ResetEnemyState() { ShtEnemyBoss::ResetEnemyState(kIdleSeconds); }

    float delayAttBasic() const { return _delayAttBasic; }
    float delayLaser() const { return _delayLaser; }
    float delayMeteor() const { return _delayMeteor; }
    engine::Vector3 targetLaser() const { return _targetLaser; }
    const std::vector<engine::Handle<ShtBulletMeteor>>& meteors() const { return _meteors; }
    int meteorIndex() const { return _idxMeteor; }

protected:
    void HideAttacks() override;

private:
    engine::Routine AimedShot();
    engine::Routine RotatingLaser();
    engine::Routine MeteorRain();
    void Fire(const char* trigger) const;
    engine::Vector2 LauncherPosition() const;

    engine::Handle<render::Animator> _laserAnim;
    std::vector<engine::Handle<ShtBulletMeteor>> _meteors;
    float _delayAttBasic = 0.0f, _delayLaser = 0.0f, _delayMeteor = 0.0f;
    int _idxLaser = 0;
    int _idxMeteor = 0;
    engine::Vector3 _targetLaser{};
    engine::Vector2 _desPos{0.0f, kLauncherHeight};
};
