#pragma once
// The flying monster: floats without gravity between random waypoints of its
// cage at the current level's speed; hit, it falls and tumbles.
#include "client/games/slingshot/SlingshootMonster.hpp"
#include "platform/engine/Vector3.hpp"

class SlingshootMonsFly : public SlingshootMonster {
public:
    static constexpr float kArrivedSqr = 0.1f;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FrezzeMonster() override;

    engine::Vector3 nextDes() const { return _nextDes; }

protected:
    const MatchIdentity* SpriteSet() const override;

private:
    engine::Vector3 RandomWaypoint() const;
    engine::Vector3 _nextDes{};
    float _xLimit = 2.0f;
    float _yLimitMin = 1.0f;
    float _yLimitMax = 2.5f;
};
