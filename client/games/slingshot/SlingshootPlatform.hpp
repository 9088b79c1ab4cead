#pragma once
// One platform of the ring: a cage with its floor, walls and roof, one live
// monster (or the boss in jackpot mode), perhaps an obstacle, and the bomb,
// flag and sponsor sign. Cleared by a hit (a flag; 0.3 s later the roof goes
// and every part is plain ground; the obstacles go passive after the level's
// delay; perhaps a bomb), or frozen by a launch with the power-up (everything
// on it hit or frozen, no bomb). Each clear places the next platform on top.
#include <string>

#include "client/models/VoidDelegateNoparam.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class SlingshootMonsBoss;
class SlingshootPlatformDetector;
namespace render {
class SpriteRenderer;
}

class SlingshootPlatform : public engine::Component {
public:
    static constexpr float kRoofDelay = 0.3f;

    // Set in the template.
    engine::Handle<SlingshootPlatformDetector> roof, wallLeft, wallRight;
    engine::Handle<engine::GameObject> monsterParent, obstacleParent;
    engine::Handle<engine::Transform> thisTransform;
    engine::Handle<render::SpriteRenderer> thisSprite;
    engine::Handle<SlingshootMonsBoss> bossMonster;
    engine::Handle<engine::GameObject> theBomb, theFlag;
    engine::Handle<render::SpriteRenderer> brandAds;

    /// Run when the platform freezes: its monsters' and obstacles' freeze.
    VoidDelegateNoparam frezzeAllObject;
    /// Run when its obstacles go passive.
    VoidDelegateNoparam nonactiveAllObstacle;
    int platformIndex = 0;

    SlingshootPlatform();

    /// Its monsters and obstacles join its lists (when the pool makes it, so
    /// that play never grows them).
    void JoinParts();
    void SpawnPlatform(float x, float y, int index);
    void ClearPlatform(bool nonactiveObstacle);
    void FreezePlatform(bool forceFreeze);
    void SetJackpotPlatform(bool change2Bos);
    void SetBrandSprite(const std::string& sprite);
    void DeactiveRoof();
    void NonactiveObstacle();

    void OnTriggerEnter2D(physics::Collider2D* other) override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

    bool isClearPlatform() const { return _isClearPlatform; }

private:
    void ShowRandomMonster();
    void Freeze();
    bool _isClearPlatform = true;
};
