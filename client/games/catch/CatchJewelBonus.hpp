#pragma once
// The bonus jewel: a catch scores the tuning's bonus points and one combo
// step (how the combo, and with it the jackpot, grows in this game) and
// shows the spark on the tray; reaching the ground breaks the combo.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Rigidbody2D;
}

class CatchJewelBonus : public engine::Component {
public:
    // Scene settings.
    engine::Handle<engine::GameObject> sparkEffect;
    engine::Handle<physics::Rigidbody2D> rbd2d;
    engine::Handle<engine::Transform> thisTransform;

    void Awake() override;
    void SpawnJewel(float x, float y);
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool isCatched() const { return _isCatched; }

private:
    void BackToPool();
    bool _isCatched = false;
    std::string _thisSprite;
};
