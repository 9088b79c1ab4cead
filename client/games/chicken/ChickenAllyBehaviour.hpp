#pragma once
// An ally chicken: to be spared. A tap on it (with no enemy under the same
// finger) costs points, breaks the combo and calls the giant chicken; it
// ignores every contact but the ground, which takes it out quietly.
#include "client/games/chicken/ChickenBehaviour.hpp"

class ChickenAllyBehaviour : public ChickenBehaviour {
public:
    void SetVelocity(float x, float y, int lane);
    void Start() override;
    /// The tap penalty; nothing once taken out.
    void TouchAction();
    void OnTriggerEnter2D(physics::Collider2D* other) override;

protected:
    const MatchIdentity* Look() const override;

private:
    void BackToPool();
};
