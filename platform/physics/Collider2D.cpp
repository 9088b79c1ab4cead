/*
 * Ties a collider to the physics world: enabling attaches it, disabling detaches it, and
 * destruction delivers the exits still owed before the world forgets it. Setters store the new
 * value first and then tell the world, because BuildShapes reads the stored values. Bounds and
 * point tests are answered from the fixtures in the collider's state.
 */
#include "platform/physics/Collider2D.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RaycastHit2D.hpp"

namespace physics {
namespace {
uint64_t gNextCreation = 1;
}

Collider2D::Collider2D(engine::Vector2 offset, bool isTrigger, const PhysicsMaterial2D& material)
    : world_(PhysicsWorld::Current()), state_(std::make_unique<ColliderState>()), offset_(offset), isTrigger_(isTrigger),
      material_(material), creationOrder_(gNextCreation++) {
    // Room for the usual one piece, so a pooled collider enabled in play does not allocate.
    state_->fixtures.reserve(1);
    state_->ownStatic.colliders.reserve(1);
}

Collider2D::~Collider2D() {
    if (world_) world_->Forget(*this);
}

void Collider2D::OnEnable() { world_->Attach(*this); }

void Collider2D::OnDisable() { world_->Detach(*this, true); }

void Collider2D::OnDestroy() { world_->DeliverExitsOf(*this); }

void Collider2D::SetIsTrigger(bool trigger) {
    // An unchanged flag returns early and spares a rebuild of the pieces.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(engine::Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    world_->ApplyMaterial(*this);
}

void Collider2D::ShapeChanged() { world_->Rebuild(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A recorded body decides at once, even when its owner is null. Without one, the search starts
    // at the collider's own object and climbs, so the nearest Rigidbody2D wins.
    const BodyState* b = state_->body;
    if (b) return b->owner;
    for (const engine::Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

engine::Rect Collider2D::bounds() const {
    if (state_->fixtures.empty()) return {};
    // Starts from a real fixture: a zero box would stretch the result to include the world origin.
    b2AABB box = state_->fixtures.front()->GetAABB(0);
    for (const b2Fixture* f : state_->fixtures) box.Combine(f->GetAABB(0));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(engine::Vector2 point) const {
    // One piece holding the point is enough; with no fixtures the answer is false.
    return std::any_of(state_->fixtures.begin(), state_->fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint({point.x, point.y}); });
}

bool Collider2D::IsTouching(const Collider2D* other) const { return other && world_->IsTouching(*this, *other); }

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

engine::Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

} // namespace physics
