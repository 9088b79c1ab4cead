#pragma once
// The jumping monster: hops across its cage on a bouncy surface, turning at
// the walls and hopping again from the floor; hit, it falls without friction.
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "platform/engine/Vector2.hpp"

class SlingshootMonsJump : public SlingshootMonster {
public:
    static constexpr float kHopFactor = 3.0f;     // hop speed per unit of monsterJumpSpeed
    static constexpr float kGravityFactor = 1.5f;  // gravity scale per unit of monsterJumpSpeed

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;
    void FrezzeMonster() override;

    bool rightDir() const { return _rightDir; }

protected:
    const MatchIdentity* SpriteSet() const override;

private:
    void Launch(float horizontal, float vertical);
    engine::Vector2 _speed{};
    engine::Vector2 _spawnPoint{1.5f, 2.0f};
    float _xSpawnPos = 1.5f;
    bool _rightDir = false;
};
