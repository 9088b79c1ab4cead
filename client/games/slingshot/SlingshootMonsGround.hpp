#pragma once
// The walking monster: starts at a random spot on its floor and walks toward
// the middle, turning at the walls; hit, it slows to a stop.
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "platform/engine/Vector2.hpp"

class SlingshootMonsGround : public SlingshootMonster {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void FrezzeMonster() override;

    engine::Vector2 speed() const { return _speed; }

protected:
    const MatchIdentity* SpriteSet() const override;

private:
    engine::Vector2 _speed{};
    engine::Vector2 _spawnPoint{1.9f, 0.65f};
    float _xSpawnPos = 2.1f;
};
