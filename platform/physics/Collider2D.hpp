#pragma once
// The shape of an object for contacts and queries. A collider belongs to the
// Rigidbody2D on its object or the nearest ancestor with one; without one it is
// a static collider of its own that follows its transform. It is in the world
// while it is enabled and its object active: switching it off ends its
// contacts (exits after the next step) and switching it on again gives fresh
// enters. Its layer and tag are its object's, read when they matter, so run-
// time changes apply (a layer change from the next step on).
//
// Contacts after each step, on the components of the collider's object and of
// its body's object: a trigger pair (either is a trigger) calls
// OnTriggerEnter2D/Stay2D/Exit2D with the other collider; a solid pair calls
// OnCollisionEnter2D/Stay2D/Exit2D. Enter once, stay every step while touching,
// exit once. Pairs are dispatched in the order they began; within a pair the
// older collider hears first. A destroyed collider's partners hear its exit
// when it goes, at the end of the frame.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/PhysicsMaterial2D.hpp"

namespace physics {

class PhysicsWorld;
class Rigidbody2D;
class ShapeSink;
struct ColliderState;

class Collider2D : public engine::Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// World units in the object's space.
    engine::Vector2 offset() const { return offset_; }
    void SetOffset(engine::Vector2 offset);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    /// Swaps the material, for contacts already touching too.
    void SetSharedMaterial(const PhysicsMaterial2D& material);

    /// The body that carries it; null for a static collider without one.
    Rigidbody2D* attachedRigidbody() const;
    /// World-space box around the collider; empty when it is not in the world.
    engine::Rect bounds() const;
    /// Whether the world point lies inside (an edge holds no point).
    bool OverlapPoint(engine::Vector2 point) const;
    /// Whether it touches `other` as of the last step.
    bool IsTouching(const Collider2D* other) const;
    /// Run-wide creation number: the order of query results.
    uint64_t creationOrder() const { return creationOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals.
    ColliderState& state() const { return *state_; }
    /// Puts the collider's pieces into `sink`.
    virtual void BuildShapes(ShapeSink& sink) const = 0;

protected:
    Collider2D(engine::Vector2 offset, bool isTrigger, const PhysicsMaterial2D& material);
    /// Rebuilds the pieces after a change of shape.
    void ShapeChanged();

private:
    std::shared_ptr<PhysicsWorld> world_;
    std::unique_ptr<ColliderState> state_;
    engine::Vector2 offset_;
    bool isTrigger_ = false;
    PhysicsMaterial2D material_;
    uint64_t creationOrder_ = 0;
};

} // namespace physics
