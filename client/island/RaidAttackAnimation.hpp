#pragma once
// The shot of a raid, driven by the raid canvas's attack animator: in the
// state "CanonAtk1" to "CanonAtk5" a cannonball flies from the ship to that
// building and bursts there ("EventCannonHit", at the second the building
// turns grey); in "CanonAtkBlocked" it stops at the enemy's shield, which
// lights up ("EventCannonBlocked"). Back in "Idle" nothing shows.
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector3.hpp"

namespace render {
class Animator;
struct AnimatorController;
} // namespace render

class RaidAttackAnimation : public engine::Component {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kBlocked = "CanonAtkBlocked";
    static constexpr const char* kHitEvent = "EventCannonHit";
    static constexpr const char* kBlockedEvent = "EventCannonBlocked";
    /// The flight of the ball, game time; the hit comes as it lands.
    static constexpr float kFlightSeconds = 1.0f;

    /// The states of the shot: one per building, the blocked one, and Idle.
    static std::shared_ptr<const render::AnimatorController> Controller();
    /// The state of a shot at building `index` (0 to 4).
    static std::string ShotState(int index);

    // Set in the template.
    engine::Handle<render::Animator> animator;
    engine::Handle<engine::Transform> cannonBall;
    engine::Handle<engine::GameObject> explosion, shieldGlow;
    engine::Handle<engine::Transform> buildings[5];
    engine::Vector3 shipPosition{};
    engine::Vector3 shieldPosition{};
    float arcHeight = 2.0f;

    RaidAttackAnimation();
    void Update() override;

private:
    /// The building the current state aims at; -1 for the blocked shot or none.
    int TargetIndex() const;
    engine::Vector3 TargetPosition() const;
    void Hit();
    void Blocked();
};
