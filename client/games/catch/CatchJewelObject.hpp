#pragma once
// A normal jewel (indexCode 0 to n-1, its kind) or the jackpot jewel
// (negative indexCode). A catch on the tray scores its points; the tray or
// the ground sends it back to its pool.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace physics {
class Rigidbody2D;
}

class CatchJewelObject : public engine::Component {
public:
    // Scene settings.
    engine::Handle<physics::Rigidbody2D> rbd2d;
    engine::Handle<engine::Transform> thisTransform;
    int indexCode = 0;

    void Awake() override;
    /// Launches it at (x, y): switched on, spinning, falling.
    void SpawnJewel(float x, float y);
    void EnqueueToPool();
    void OnTriggerEnter2D(physics::Collider2D* other) override;

    bool isCatched() const { return _isCatched; }
    int scoreAdd() const { return _scoreAdd; }

private:
    void BackToPool();
    bool _isCatched = false;
    std::string _thisSprite;
    int _scoreAdd = 0;
};

/// The launch both jewel classes share: spin of 2 to 7 either way, the
/// tuning's gravity scale.
void LaunchJewel(engine::GameObject& jewel, physics::Rigidbody2D* body, float x, float y);
