#pragma once
// An obstacle a platform may carry: TNT, a row of spikes (each piece present
// on a coin toss) or a pendulum swinging from one side. Its hit areas are
// triggers tagged "tag_food". Frozen with its platform it takes its frozen
// picture; after a clear it goes half-transparent; either way it stops
// hurting. Switched off with its platform, it stays off.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

class SlingshootPlatform;
namespace physics {
class Collider2D;
class Rigidbody2D;
}
namespace render {
class SpriteRenderer;
}

enum class OBSTACLE_TYPE { TNT = 0, DURI = 1, PENDULUM = 2 };

class SlingshootObstacle : public engine::Component {
public:
    static constexpr float kPendulumStart = 80.0f;  // degrees to either side
    static constexpr float kTntY = 0.65f;           // on its floor

    // Set in the template.
    engine::Handle<SlingshootPlatform> platformParent;
    std::vector<engine::Handle<render::SpriteRenderer>> _thisSprite;
    OBSTACLE_TYPE _obstacleType = OBSTACLE_TYPE::TNT;
    std::vector<engine::Handle<physics::Collider2D>> _thisCoilder;
    engine::Handle<physics::Rigidbody2D> _thisRbd;
    engine::Handle<engine::Transform> thisTransform;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Joins its platform's freeze and switch-off lists, once (from the first
    /// start at the latest; the pool joins them as it makes the platform).
    void JoinPlatform();
    void FrezzeObstacle();
    void NonactiveObstacle();

private:
    /// Each piece's picture (`sprite`, or kept when empty) in `tint`, its collider on or off.
    void Dress(const std::string* sprite, bool tint, bool live);
    engine::Vector2 _spawnPoint{2.0f, 0.6f};
    int _count = 0;
    int _idx = 0;
    bool _joinedPlatform = false;
};
