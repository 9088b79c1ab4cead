/*
 * Enters the effector in the current engine's world on construction and removes it on destruction.
 */
#include "platform/physics/PointEffector2D.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace physics {

PointEffector2D::PointEffector2D() : world_(PhysicsWorld::Current()) { world_->AddEffector(*this); }

PointEffector2D::~PointEffector2D() { world_->RemoveEffector(*this); }

} // namespace physics
