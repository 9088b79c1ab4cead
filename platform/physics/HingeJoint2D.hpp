#pragma once
// Pins the body on this object (a Rigidbody2D there is required: its absence
// is logged as an error) to another body, or to the world, at an anchor, free
// to turn about it, within limits when they are on. The joint is made
// before the first step once its bodies exist, and goes when it is disabled,
// its object deactivated or either body destroyed.
//
//   pendulum->AddComponent<physics::HingeJoint2D>(physics::HingeJointDef{
//       .anchor = {0, 2}, .useLimits = true, .limits = {-80, 80}});
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {

class PhysicsWorld;
class Rigidbody2D;
struct JointState;

/// Degrees of the joint angle.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

struct HingeJointDef {
    /// The other body; empty pins it to the world.
    engine::Handle<Rigidbody2D> connectedBody{};
    engine::Vector2 anchor{};          // world units in this object's space
    /// In the connected body's space (the world's without one); worked out
    /// from `anchor` when autoConfigureConnectedAnchor.
    engine::Vector2 connectedAnchor{};
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;      // whether the two bodies still collide
    bool useLimits = false;
    JointAngleLimits2D limits{};
};

class HingeJoint2D final : public engine::Component {
public:
    explicit HingeJoint2D(const HingeJointDef& def = {});
    ~HingeJoint2D() override;

    /// Read when the joint is made: set before it wakes.
    const HingeJointDef& def() const { return def_; }

    bool useLimits() const { return def_.useLimits; }
    void SetUseLimits(bool use);
    const JointAngleLimits2D& limits() const { return def_.limits; }
    void SetLimits(JointAngleLimits2D limits);
    /// The own body's turn relative to the connected one since the joint was
    /// made, degrees counter-clockwise; 0 before.
    float jointAngle() const;
    /// Degrees per second.
    float jointSpeed() const;
    /// Whether the joint exists in the world now.
    bool isConnected() const;

    void OnEnable() override;
    void OnDisable() override;

    // Physics internals.
    JointState& state() const { return *state_; }

private:
    std::shared_ptr<PhysicsWorld> world_;
    std::unique_ptr<JointState> state_;
    HingeJointDef def_;
};

} // namespace physics
