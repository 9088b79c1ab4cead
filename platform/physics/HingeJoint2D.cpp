/*
 * Registers a hinge with the world from construction to destruction, while enabling only marks the
 * Box2D joint as wanted. The joint may therefore be missing at any time: setters update the
 * definition first and the live joint if there is one, and the readings fall back to 0.
 */
#include "platform/physics/HingeJoint2D.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace physics {

using engine::Mathf;

HingeJoint2D::HingeJoint2D(const HingeJointDef& def)
    : world_(PhysicsWorld::Current()), state_(std::make_unique<JointState>()), def_(def) {
    world_->AddJoint(*this);
}

HingeJoint2D::~HingeJoint2D() { world_->RemoveJoint(*this); }

void HingeJoint2D::OnEnable() {
    // A joint on an object without a body would never hold anything.
    if (!GetComponent<Rigidbody2D>()) engine::Log::Error("HingeJoint2D on '" + name() + "' has no Rigidbody2D on its object");
    state_->wanted = true;
}

void HingeJoint2D::OnDisable() {
    state_->wanted = false;
    // The pointer is cleared after destruction so that later setters and readings do not touch a
    // dead joint.
    if (state_->joint) world_->world().DestroyJoint(state_->joint);
    state_->joint = nullptr;
}

void HingeJoint2D::SetUseLimits(bool use) {
    def_.useLimits = use;
    if (state_->joint) state_->joint->EnableLimit(use);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    def_.limits = limits;
    // Box2D needs the lower limit first and radians: {80, -80} becomes about -1.396 to 1.396,
    // while def_ keeps the order given.
    if (state_->joint)
        state_->joint->SetLimits(std::min(limits.min, limits.max) * Mathf::Deg2Rad,
                                 std::max(limits.min, limits.max) * Mathf::Deg2Rad);
}

float HingeJoint2D::jointAngle() const { return state_->joint ? state_->joint->GetJointAngle() * Mathf::Rad2Deg : 0.0f; }

float HingeJoint2D::jointSpeed() const { return state_->joint ? state_->joint->GetJointSpeed() * Mathf::Rad2Deg : 0.0f; }

bool HingeJoint2D::isConnected() const { return state_->joint != nullptr; }

} // namespace physics
