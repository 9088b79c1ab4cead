/*
 * Keeps a Box2D world in step with the engine's transforms and turns Box2D's contacts into script
 * callbacks. Current() finds or makes the running engine's world, whose constructor hooks Step()
 * into the physics phase and PointerHit() into the event system. Attach() ties a collider to the
 * nearest body above it or to a static body of its own, and BuildFixtures() records the pose,
 * scale and layer used, so SyncTransforms() can later tell what a script changed. Step() syncs,
 * makes joints, applies effectors, solves, writes poses back and only then dispatches the contacts
 * recorded meanwhile. Bodies, fixtures and joints carry raw pointers to their engine-side state,
 * so that state must outlive them.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/engine/ScriptGuard.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PointEffector2D.hpp"
#include "platform/physics/ShapeSink.hpp"
#include "platform/ui/EventSystem.hpp"

namespace physics {
namespace {

// Starting capacity only, not a limit: the lists still grow beyond it.
constexpr size_t kTypicalCount = 128;

using engine::Mathf;
using engine::Vector2;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

// Drops z, which Box2D does not have; WriteBack() takes it from the transform again.
Vector2 Position2(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}

bool Live(const engine::Component* c) { return c->awoken() && !c->isDestroyPending() && c->isActiveAndEnabled(); }

// The weak pointer keeps this list from holding a world alive: the world lasts as long as the
// shared pointers that Current() hands out.
struct Registered {
    engine::Engine* engine = nullptr;
    std::weak_ptr<PhysicsWorld> world;
};

std::vector<Registered>& Worlds() {
    static std::vector<Registered> worlds;
    return worlds;
}

// Counter-clockwise for positive angles: (1, 0) by 90 degrees gives (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Whether Box2D can make a polygon of these points: at least three that are
// neither welded together nor on one line.
bool UsablePolygon(const b2Vec2* p, int count) {
    // The distance within which b2PolygonShape::Set() merges points. Fewer than three points left
    // after merging trips an assertion there, so such pieces must be caught before.
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 1; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            // Tries triangles that share the corner p[0]. The cross product is twice the
            // triangle's signed area, so (0,0), (1,0), (2,0) gives 0 and is refused, while moving
            // the last point to (2,1) gives 1 and passes.
            const b2Vec2 a = p[i] - p[0], b = p[j] - p[0];
            if (a.LengthSquared() > weld * weld && b.LengthSquared() > weld * weld && (b - a).LengthSquared() > weld * weld &&
                std::fabs(b2Cross(a, b)) > 1e-6f)
                return true;
        }
    return false;
}

// Carries a collider's own-space pieces to its body's space and makes the fixtures.
class FixtureSink final : public ShapeSink {
public:
    // `scale` is the collider's world scale, while `translate` and `rotation` place it relative to
    // the body. Box2D bodies have no scale, so it has to be baked into the shapes.
    FixtureSink(Collider2D& collider, b2Body& body, Vector2 scale, Vector2 translate, float rotation)
        : collider_(collider), body_(body), scale_(scale), translate_(translate), rotation_(rotation) {}

    void AddPolygon(std::span<const Vector2> points) override {
        // The upper bound protects the fixed array below; a piece outside the range is dropped
        // without a message.
        if (points.size() < 3 || points.size() > static_cast<size_t>(kMaxPolygonPoints)) return;
        b2Vec2 mapped[kMaxPolygonPoints];
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) mapped[i] = Map(points[static_cast<size_t>(i)]);
        // Tested after mapping, because the scale can flatten a piece that was fine in its own
        // space.
        if (!UsablePolygon(mapped, count)) {
            engine::Log::Warning("Collider on '" + collider_.name() + "': a piece is too thin to collide");
            return;
        }
        b2PolygonShape shape;
        // Set() builds the convex hull, so the winding does not matter, not even when a negative
        // scale mirrors it, but a concave piece would be filled in.
        shape.Set(mapped, count);
        Add(shape);
    }

    void AddCircle(Vector2 centre, float radius) override {
        b2CircleShape shape;
        shape.m_p = Map(centre);
        // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under scale (2,
        // -3) becomes 1.5. A scale of zero on both axes leaves no fixture.
        shape.m_radius = radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
        if (shape.m_radius > 0) Add(shape);
    }

    void AddEdge(Vector2 from, Vector2 to) override {
        const b2Vec2 a = Map(from), b = Map(to);
        // An edge no longer than Box2D's slop has no dependable direction to take a normal from,
        // so it is left out.
        if ((b - a).LengthSquared() <= b2_linearSlop * b2_linearSlop) return;
        b2EdgeShape shape;
        shape.SetTwoSided(a, b);
        Add(shape);
    }

private:
    // Scale, then rotate, then translate. Another order would shear the shape or scale its offset
    // from the body.
    b2Vec2 Map(Vector2 p) const { return ToB2(Rotate({p.x * scale_.x, p.y * scale_.y}, rotation_) + translate_); }

    void Add(const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        // Any equal density does: it only sets how the mass is spread over the shapes, and
        // ApplyMass() then scales the total to the body's own mass.
        def.density = 1.0f;
        def.friction = collider_.sharedMaterial().friction;
        def.restitution = collider_.sharedMaterial().bounciness;
        def.isSensor = collider_.isTrigger();
        // ColliderOf() finds the collider through this in contacts and queries.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
        // CreateFixture() clones the shape, so the callers may pass one from their stack. The
        // pointer is kept for DestroyFixtures() and ApplyMaterial().
        collider_.state().fixtures.push_back(body_.CreateFixture(&def));
    }

    Collider2D& collider_;
    b2Body& body_;
    Vector2 scale_;
    Vector2 translate_;
    float rotation_; // radians
};

void FillData(b2Contact& k, ContactData& d) {
    const b2Body* a = k.GetFixtureA()->GetBody();
    const b2Body* b = k.GetFixtureB()->GetBody();
    // Velocity of B as seen from A; the normal below also points from A to B. Deliver() relies on
    // both having the same direction.
    d.relativeVelocity = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    d.pointCount = std::min(k.GetManifold()->pointCount, 2);
    // Sensor contacts have no manifold points, so for triggers only the relative velocity is
    // filled in.
    if (d.pointCount == 0) return;
    b2WorldManifold wm;
    k.GetWorldManifold(&wm);
    d.normal = FromB2(wm.normal);
    for (int i = 0; i < d.pointCount; ++i) {
        d.points[static_cast<size_t>(i)] = FromB2(wm.points[i]);
        d.separations[static_cast<size_t>(i)] = wm.separations[i];
    }
}

const char* CallName(ContactEventKind kind, bool trigger) {
    switch (kind) {
    case ContactEventKind::Enter: return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactEventKind::Stay: return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactEventKind::Exit: break;
    }
    return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
}

} // namespace

// ---- the world of an engine ------------------------------------------------------

std::shared_ptr<PhysicsWorld> PhysicsWorld::Current(bool create) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    auto& worlds = Worlds();
    // An entry whose world has died is passed over, even if a new engine now has the old one's
    // address.
    for (const Registered& r : worlds)
        if (r.engine == e)
            if (auto w = r.world.lock()) return w;
    if (!create) return nullptr;
    auto w = std::make_shared<PhysicsWorld>(*e);
    // Dead entries are cleared only when a world is added, so the list does not grow with each
    // engine that came and went.
    worlds.erase(std::remove_if(worlds.begin(), worlds.end(), [](const Registered& r) { return r.world.expired(); }),
                 worlds.end());
    worlds.push_back({e, w});
    return w;
}

PhysicsWorld::PhysicsWorld(engine::Engine& owner) : engine_(&owner), world_(ToB2(Physics2D::gravity)) {
    // Set before the first body exists, so no contact is made without the layer filter or missed
    // by the tracker.
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    // A sleeping body is not seen by a trigger that appears over it.
    world_.SetAllowSleeping(false);
    // Room for a match's worth of bodies and contacts, taken once, so reaching
    // a new peak in play does not allocate.
    bodies_.reserve(kTypicalCount);
    colliders_.reserve(kTypicalCount);
    events_.reserve(kTypicalCount);
    effectorBodies_.reserve(kTypicalCount);
    // A static body at the origin without fixtures or user data. Hinges with no connected body
    // hang on it.
    b2BodyDef ground;
    ground_ = world_.CreateBody(&ground);
    matrixVersion_ = Physics2D::matrixVersion();
    // This hook and the raycaster below capture a bare `this`; the destructor must take both back.
    hookId_ = owner.AddHook(engine::FramePhase::Physics, [this] { Step(); });
    raycasterId_ = ui::EventSystem::AddWorldRaycaster([this](Vector2 screen) { return PointerHit(screen); });
}

PhysicsWorld::~PhysicsWorld() {
    // Uses the engine, so the engine must still exist when its world goes.
    engine_->RemoveHook(hookId_);
    ui::EventSystem::RemoveWorldRaycaster(raycasterId_);
}

// ---- bodies ------------------------------------------------------------------------

void PhysicsWorld::CreateBody(BodyState& b) {
    // Makes a second call harmless: the existing body and its entry in bodies_ stay as they are.
    if (b.body) return;
    const engine::Transform* t = b.object->transform();
    b2BodyDef def;
    def.type = ToB2(b.def.type);
    def.position = ToB2(Position2(t));
    def.angle = t->rotationZ() * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(b.def.velocity);
    def.angularVelocity = b.def.angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = b.def.linearDamping;
    def.angularDamping = b.def.angularDamping;
    def.gravityScale = b.def.gravityScale;
    def.fixedRotation = b.def.freezeRotation;
    def.allowSleep = false;
    def.enabled = b.def.simulated;
    // Box2D keeps this address, so the BodyState must not move in memory while the body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body = world_.CreateBody(&def);
    // Records the pose just given to Box2D; otherwise the next SyncTransforms() would take it for
    // a script's move.
    b.syncedPosition = Position2(t);
    b.syncedRotation = t->rotationZ();
    bodies_.push_back(&b);
    // No fixtures exist yet, so this gives a point mass; BuildFixtures() calls it again once there
    // are shapes.
    ApplyMass(b);
}

void PhysicsWorld::DestroyBody(BodyState& b) {
    if (!b.body) return;
    // A copy, because Detach() removes each collider from b.colliders during the loop.
    std::vector<Collider2D*> carried = b.colliders;
    // Done before the body dies, since Box2D frees the fixtures with it and the colliders would
    // keep dangling pointers.
    for (Collider2D* c : carried) Detach(*c, false);
    world_.DestroyBody(b.body); // its joints go with it (SayGoodbye)
    b.body = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    // With b.body null, Attach() looks past this body: the colliders go to a body further up, or
    // become static on their own. Disabled or dying ones stay out.
    for (Collider2D* c : carried)
        if (Live(c)) Attach(*c);
}

void PhysicsWorld::SetBodyEnabled(BodyState& b, bool enabled) {
    if (!b.body || b.body->IsEnabled() == enabled) return;
    // SyncTransforms() skips disabled bodies, so the pose may be old. It is brought up to date
    // before the fixtures return to the world.
    if (enabled) {
        Teleport(b);
    } else {
        // Must come before SetEnabled(false), which destroys the contacts and calls EndContact()
        // from within.
        for (const Collider2D* c : b.colliders) contacts_.MarkLeaving(c);
    }
    b.body->SetEnabled(enabled);
}

// Puts the body where its transform is without changing its velocity, and records the pose as
// synced.
void PhysicsWorld::Teleport(BodyState& b) {
    if (!b.body) return;
    const engine::Transform* t = b.object->transform();
    b.syncedPosition = Position2(t);
    b.syncedRotation = t->rotationZ();
    b.body->SetTransform(ToB2(b.syncedPosition), b.syncedRotation * Mathf::Deg2Rad);
}

void PhysicsWorld::SetBodyType(BodyState& b, RigidbodyType2D type) {
    // Kept even without a body, so a later CreateBody() uses the new type.
    b.def.type = type;
    if (!b.body) return;
    b.body->SetType(ToB2(type));
    // SetType() recomputes the mass from the fixtures' density, which would replace the one asked
    // for.
    ApplyMass(b);
}

void PhysicsWorld::ApplyMass(BodyState& b) {
    if (!b.body || b.body->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes at density 1, so that repeated calls do not scale an already
    // scaled mass.
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    // Keeps the mass above zero, as Box2D would turn zero or less into 1.
    const float mass = std::max(b.def.mass, 1e-4f);
    if (md.mass > 0) {
        // Box2D gives the inertia about the body's origin, and only the part about the centre of
        // mass scales with the shapes. A 1 by 2 box centred at (1, 0) has mass 2 and I = 0.83 + 2.
        // For mass 6 the first part triples to 2.5 and the offset adds 6 * 1, giving 8.5.
        const float aboutCentre = md.I - md.mass * b2Dot(md.center, md.center);
        md.I = aboutCentre * (mass / md.mass) + mass * b2Dot(md.center, md.center);
    } else {
        // No shapes to take inertia from: all the mass sits at the origin, and with zero inertia
        // torques do not turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    b.body->SetMassData(&md);
}

void PhysicsWorld::GatherColliders(Rigidbody2D& rb) {
    // Walked in place (the object, then its children in order): a pooled body
    // enabled in play makes no list.
    const auto gather = [&](const auto& self, const engine::Transform* at) -> void {
        for (const auto& component : at->gameObject()->components()) {
            auto* c = dynamic_cast<Collider2D*>(component.get());
            if (!c || c->isDestroyPending()) continue;
            ColliderState& s = c->state();
            // A collider without a body is not in the world now; Attach() will search for its body
            // when it enters. One already on this body has nothing to change.
            if (!s.body || s.body == &rb.state()) continue;
            const Rigidbody2D* nearest = nullptr;
            // Searches from the collider upwards for the first rigidbody that has a body, so
            // colliders under a nested rigidbody stay with that one.
            for (const engine::Transform* t = c->transform(); t && !nearest; t = t->parent())
                if (const auto* r = t->gameObject()->GetComponent<Rigidbody2D>(); r && r->state().body) nearest = r;
            if (nearest != &rb) continue;
            // Not marked as leaving, since the collider stays in the world and only changes
            // bodies.
            Detach(*c, false);
            Attach(*c);
        }
        for (int i = 0; i < at->childCount(); ++i) self(self, at->GetChild(i));
    };
    gather(gather, rb.transform());
}

// ---- colliders ---------------------------------------------------------------------

void PhysicsWorld::Attach(Collider2D& c) {
    ColliderState& s = c.state();
    if (s.body) return;
    BodyState* target = nullptr;
    // Starts at the collider's own object. A rigidbody without a Box2D body is passed over, so the
    // collider may land on one further up.
    for (const engine::Transform* t = c.transform(); t && !target; t = t->parent())
        if (const auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->state().body) target = &rb->state();
    if (!target) {
        // This state lives inside the collider's state, and its body is kept when the collider
        // moves to a rigidbody. Hence the check below: a kept body is reused and moved to the
        // present pose.
        target = &s.ownStatic;
        target->object = c.gameObject();
        target->def.type = RigidbodyType2D::Static;
        if (!target->body) CreateBody(*target);
        else Teleport(*target);
    }
    // Must be set before BuildFixtures(), which reads the body from here.
    s.body = target;
    target->colliders.push_back(&c);
    colliders_.push_back(&c);
    BuildFixtures(c);
}

void PhysicsWorld::Detach(Collider2D& c, bool leaving) {
    ColliderState& s = c.state();
    if (!s.body) return;
    // Marked first, because destroying the fixtures reports the ends of their contacts at once.
    if (leaving) contacts_.MarkLeaving(&c);
    // Needs s.body, so the pointer is cleared only afterwards.
    DestroyFixtures(c);
    BodyState* was = s.body;
    s.body = nullptr;
    was->colliders.erase(std::remove(was->colliders.begin(), was->colliders.end(), &c), was->colliders.end());
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    // Removing a fixture made Box2D recompute the mass from density; this restores the chosen mass
    // over the remaining shapes.
    ApplyMass(*was);
}

// Makes new fixtures on the same body. Neither colliders_ nor the body's list changes, so
// SyncTransforms() can call this while walking colliders_.
void PhysicsWorld::Rebuild(Collider2D& c) {
    if (!c.state().body) return;
    DestroyFixtures(c);
    BuildFixtures(c);
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    ColliderState& s = c.state();
    // Box2D reports the end of each touching contact from here.
    for (b2Fixture* f : s.fixtures) s.body->body->DestroyFixture(f);
    s.fixtures.clear();
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
    ColliderState& s = c.state();
    BodyState& b = *s.body;
    const engine::Transform* t = c.transform();
    const engine::Vector3 scale = t->lossyScale();
    // This and the next fields are a snapshot for SyncCollider() to compare with. ShouldCollide()
    // also takes its layer from here.
    s.layer = c.gameObject()->layer;
    s.scale = scale;
    s.relativePosition = {};
    s.relativeRotation = 0;
    if (b.object != c.gameObject()) {
        const engine::Transform* bt = b.object->transform();
        // The offset turned into the body's axes: with the body at (10, 0) turned by 90 degrees
        // and the collider at (10, 2), the offset (0, 2) becomes (2, 0).
        s.relativePosition = Rotate(Position2(t) - Position2(bt), -bt->rotationZ() * Mathf::Deg2Rad);
        s.relativeRotation = t->rotationZ() - bt->rotationZ();
    }
    FixtureSink sink(c, *b.body, {scale.x, scale.y}, s.relativePosition, s.relativeRotation * Mathf::Deg2Rad);
    c.BuildShapes(sink);
    // Each CreateFixture() had Box2D recompute the mass from density, so the body's own mass is
    // set again at the end.
    ApplyMass(b);
}

void PhysicsWorld::ApplyMaterial(Collider2D& c) {
    ColliderState& s = c.state();
    if (!s.body) return;
    // New contacts take their mix from these values.
    for (b2Fixture* f : s.fixtures) {
        f->SetFriction(c.sharedMaterial().friction);
        f->SetRestitution(c.sharedMaterial().bounciness);
    }
    // Contacts keep the mix they began with unless told.
    for (b2ContactEdge* ce = s.body->body->GetContactList(); ce; ce = ce->next) {
        b2Contact* k = ce->contact;
        // The body may carry other colliders, whose contacts keep their mix.
        if (ColliderOf(k->GetFixtureA()) != &c && ColliderOf(k->GetFixtureB()) != &c) continue;
        k->ResetFriction();
        k->ResetRestitution();
    }
}

// Sends the collider's pending exits at once instead of after the next step. They go into their
// own list, so a call made from a callback does not disturb events_ while Dispatch() walks it.
void PhysicsWorld::DeliverExitsOf(Collider2D& c) {
    exitEvents_.clear();
    contacts_.TakeExitsOf(&c, exitEvents_);
    DispatchEvents(exitEvents_);
}

void PhysicsWorld::Forget(Collider2D& c) {
    // The order matters: Detach() may still report contact ends that name this collider, so the
    // tracker forgets it afterwards. The static body goes last, when the collider is off its list
    // and DestroyBody() cannot attach it again.
    Detach(c, false);
    contacts_.Forget(&c);
    if (c.state().ownStatic.body) DestroyBody(c.state().ownStatic);
}

bool PhysicsWorld::Queryable(const b2Fixture* f, int layerMask) const {
    const Collider2D* c = ColliderOf(f);
    if (!c || c->isDestroyPending() || c->gameObject()->isDestroyPending()) return false;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    const int layer = c->gameObject()->layer;
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined. With the default mask, layer 2 shifts a cleared bit into place and is refused.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// ---- joints and effectors ---------------------------------------------------------

void PhysicsWorld::AddJoint(HingeJoint2D& j) { joints_.push_back(&j); }

// SayGoodbye() is called only for joints that die with a body, not for DestroyJoint(), so the
// pointer is cleared here.
void PhysicsWorld::RemoveJoint(HingeJoint2D& j) {
    JointState& s = j.state();
    if (s.joint) world_.DestroyJoint(s.joint);
    s.joint = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void PhysicsWorld::AddEffector(PointEffector2D& e) { effectors_.push_back(&e); }

void PhysicsWorld::RemoveEffector(PointEffector2D& e) {
    effectors_.erase(std::remove(effectors_.begin(), effectors_.end(), &e), effectors_.end());
}

// Runs in each step and skips what is not ready, so a hinge may be added before the bodies it
// joins exist.
void PhysicsWorld::MakeJoints() {
    for (HingeJoint2D* j : joints_) {
        JointState& s = j->state();
        if (!s.wanted || s.joint) continue;
        const Rigidbody2D* own = j->GetComponent<Rigidbody2D>();
        if (!own || !own->state().body) continue;
        const HingeJointDef& def = j->def();
        b2Body* other = ground_;
        // Without a valid connected body the hinge is pinned to the world through ground_.
        if (def.connectedBody.IsValid()) {
            other = def.connectedBody->state().body;
            if (!other) continue;
        }
        b2Body* self = own->state().body;
        const engine::Vector3 anchor = j->transform()->TransformPoint({def.anchor.x, def.anchor.y, 0});
        const b2Vec2 worldAnchor{anchor.x, anchor.y};
        b2RevoluteJointDef joint;
        joint.bodyA = other;
        joint.bodyB = self;
        joint.localAnchorB = self->GetLocalPoint(worldAnchor);
        joint.localAnchorA = def.autoConfigureConnectedAnchor ? other->GetLocalPoint(worldAnchor) : ToB2(def.connectedAnchor);
        // Makes the present pose angle zero, so limits count from the pose in which the joint is
        // made. With this body at 30 degrees and the other at 10, the reference is 20 and the
        // joint starts at 30 - 10 - 20 = 0.
        joint.referenceAngle = self->GetAngle() - other->GetAngle();
        joint.enableLimit = def.useLimits;
        // Box2D needs lower <= upper, so limits given as (30, -30) are sorted to -30 and 30.
        joint.lowerAngle = std::min(def.limits.min, def.limits.max) * Mathf::Deg2Rad;
        joint.upperAngle = std::max(def.limits.min, def.limits.max) * Mathf::Deg2Rad;
        joint.collideConnected = def.enableCollision;
        joint.userData.pointer = reinterpret_cast<uintptr_t>(j);
        s.joint = static_cast<b2RevoluteJoint*>(world_.CreateJoint(&joint));
    }
}

// Called by Box2D when a body is destroyed with its joint. Clearing `wanted` keeps MakeJoints()
// from making the hinge anew in the next step.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
        j->state().joint = nullptr;
        j->state().wanted = false;
    }
}

namespace {
// Collects the dynamic bodies within an effector's circle, each once, however many fixtures it
// has.
struct EffectorQuery final : b2QueryCallback {
    const PhysicsWorld* world = nullptr;
    const engine::GameObject* self = nullptr;
    b2Vec2 centre{};
    float radius = 0;
    int mask = -1;
    uint32_t stamp = 0;
    std::vector<b2Body*>* out = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        b2Body* body = f->GetBody();
        auto* state = reinterpret_cast<BodyState*>(body->GetUserData().pointer);
        // Returning true means "go on": the query must see all fixtures in the box. The ground
        // body has no state, and an effector does not push the body of its own object.
        if (!state || body->GetType() != b2_dynamicBody || state->effectorStamp == stamp || state->object == self) return true;
        const Collider2D* c = PhysicsWorld::ColliderOf(f);
        const int layer = c ? c->gameObject()->layer : 0;
        if (!((static_cast<unsigned>(mask) >> layer) & 1u)) return true;
        // The box query covers a square, so its corners are cut off here by the centre of mass: at
        // radius 2, a body at (1.9, 1.9) is about 2.7 away and stays out.
        if ((body->GetWorldCenter() - centre).LengthSquared() > radius * radius) return true;
        // Set only on acceptance, so a body refused for one fixture's layer can still get in
        // through another fixture.
        state->effectorStamp = stamp;
        out->push_back(body);
        return true;
    }
};
} // namespace

void PhysicsWorld::ApplyEffectors(float dt) {
    for (const PointEffector2D* e : effectors_) {
        if (!Live(e) || e->radius <= 0) continue;
        EffectorQuery q;
        q.world = this;
        q.self = e->gameObject();
        q.centre = ToB2(Position2(e->transform()));
        q.radius = e->radius;
        q.mask = e->colliderMask;
        // A new number for each effector makes the marks of earlier queries void without resetting
        // any body.
        q.stamp = ++effectorStamp_;
        q.out = &effectorBodies_;
        effectorBodies_.clear();
        b2AABB box;
        box.lowerBound = q.centre - b2Vec2(e->radius, e->radius);
        box.upperBound = q.centre + b2Vec2(e->radius, e->radius);
        world_.QueryAABB(&q, box);
        for (b2Body* body : effectorBodies_) {
            b2Vec2 away = body->GetWorldCenter() - q.centre;
            // Normalize() returns the old length. At the very centre there is no direction, so the
            // force is skipped and only the damping acts.
            const float length = away.Normalize();
            // The force is the same at any distance within the radius. A negative magnitude pulls
            // inwards.
            if (length > b2_epsilon) body->ApplyForceToCenter(e->forceMagnitude * away, true);
            // The same slowing as Box2D's own damping.
            body->SetLinearVelocity((1.0f / (1.0f + dt * e->linearDamping)) * body->GetLinearVelocity());
            // At dt 0.02 and damping 5 a body keeps 1 / 1.1, about 91 percent, of its spin per
            // step. Effectors that overlap multiply their slowing.
            body->SetAngularVelocity(body->GetAngularVelocity() / (1.0f + dt * e->angularDamping));
        }
    }
}

// ---- the step ------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    // The filter's answers are cached in existing contacts, so a changed matrix needs all
    // colliders refiltered.
    if (Physics2D::matrixVersion() != matrixVersion_) {
        matrixVersion_ = Physics2D::matrixVersion();
        for (Collider2D* c : colliders_) Refilter(*c);
    }
    for (BodyState* b : bodies_) {
        // Moves made while disabled are picked up by SetBodyEnabled().
        if (!b->body->IsEnabled()) continue;
        const engine::Transform* t = b->object->transform();
        const Vector2 p = Position2(t);
        const float r = t->rotationZ();
        // Exact comparison works because the synced values were themselves read from the
        // transform. An untouched body is not set again, which would throw away the fraction lost
        // in conversion.
        if (p == b->syncedPosition && r == b->syncedRotation) continue;
        b->syncedPosition = p;
        b->syncedRotation = r;
        b->body->SetTransform(ToB2(p), r * Mathf::Deg2Rad);
    }
    for (Collider2D* c : colliders_) SyncCollider(*c);
}

void PhysicsWorld::Refilter(Collider2D& c) {
    ColliderState& s = c.state();
    for (b2Fixture* f : s.fixtures) f->Refilter();
    // Box2D pairs refiltered fixtures only after a step's solve; a teleport in
    // place has it look for them at the start of the coming step.
    if (!s.fixtures.empty()) s.body->body->SetTransform(s.body->body->GetPosition(), s.body->body->GetAngle());
}

// Compares the collider with the snapshot from BuildFixtures(). A new layer needs only a refilter;
// a new scale or place on the body needs new fixtures.
void PhysicsWorld::SyncCollider(Collider2D& c) {
    ColliderState& s = c.state();
    const engine::GameObject* go = c.gameObject();
    if (go->layer != s.layer) {
        s.layer = go->layer;
        Refilter(c);
    }
    const engine::Transform* t = c.transform();
    bool moved = t->lossyScale() != s.scale;
    // Only for a collider carried by another object's body: on its own object's body, the body's
    // pose already holds the whole move.
    if (!moved && s.body->object != go) {
        const engine::Transform* bt = s.body->object->transform();
        const Vector2 rel = Rotate(Position2(t) - Position2(bt), -bt->rotationZ() * Mathf::Deg2Rad);
        // Tolerances of 1e-5 units and 1e-4 degrees absorb the rounding of world poses under a
        // moving parent; otherwise fixtures would be rebuilt, and their contacts ended, while
        // nothing moved on the body.
        moved = (rel - s.relativePosition).sqrMagnitude() > 1e-10f ||
                std::fabs(t->rotationZ() - bt->rotationZ() - s.relativeRotation) > 1e-4f;
    }
    if (moved) Rebuild(c);
}

void PhysicsWorld::Step() {
    // Microseconds to seconds: 20000 gives 0.02.
    const float dt = static_cast<float>(engine_->fixedDeltaMicros()) / 1e6f;
    world_.SetGravity(ToB2(Physics2D::gravity));
    // Before the joints and effectors, which both read body poses and must see this frame's moves.
    SyncTransforms();
    MakeJoints();
    ApplyEffectors(dt);
    for (BodyState* b : bodies_) {
        if (!b->hasMoveTarget && !b->hasMoveRotation) continue;
        // The move borrows the velocity for this one step; the real one is put back after the
        // solve.
        b->velocityBeforeMove = b->body->GetLinearVelocity();
        b->spinBeforeMove = b->body->GetAngularVelocity();
        // Box2D moves a body at most b2_maxTranslation and b2_maxRotation a
        // step: a longer move jumps.
        const b2Vec2 move = ToB2(b->moveTarget) - b->body->GetPosition();
        const float turn = b->moveRotation * Mathf::Deg2Rad - b->body->GetAngle();
        // A short move becomes the velocity that covers it in one step, so the body can hit things
        // on the way: 0.5 units in 0.02 s needs 25 units per second. With Box2D's default limit of
        // 2 units, a move of 1.98 or more is a jump that meets nothing between.
        if (b->hasMoveTarget && move.Length() < 0.99f * b2_maxTranslation) b->body->SetLinearVelocity((1.0f / dt) * move);
        else if (b->hasMoveTarget) b->body->SetTransform(ToB2(b->moveTarget), b->body->GetAngle());
        // The same for turning, with the limit just under a quarter turn at Box2D's default.
        if (b->hasMoveRotation && std::fabs(turn) < 0.99f * b2_maxRotation) b->body->SetAngularVelocity(turn / dt);
        else if (b->hasMoveRotation) b->body->SetTransform(b->body->GetPosition(), b->moveRotation * Mathf::Deg2Rad);
    }
    // Eight velocity and three position iterations.
    world_.Step(dt, 8, 3);
    for (BodyState* b : bodies_) {
        if (!b->hasMoveTarget && !b->hasMoveRotation) continue;
        // What gravity or hits did to the velocity during the move is dropped with the borrowed
        // one.
        if (b->hasMoveTarget) b->body->SetLinearVelocity(b->velocityBeforeMove);
        if (b->hasMoveRotation) b->body->SetAngularVelocity(b->spinBeforeMove);
        b->hasMoveTarget = b->hasMoveRotation = false;
    }
    // Before Dispatch(), so callbacks read the poses of this step. The loops over bodies_ are also
    // over by then, so scripts may add or remove bodies.
    WriteBack();
    Dispatch();
}

void PhysicsWorld::WriteBack() {
    for (BodyState* b : bodies_) {
        // Attach() gives a collider's own static body no owner: such a body follows its transform
        // and does not drive it.
        if (!b->owner || !b->body->IsEnabled() || b->body->GetType() == b2_staticBody) continue;
        engine::Transform* t = b->object->transform();
        const b2Vec2& p = b->body->GetPosition();
        // Keeps the object's depth, which the physics does not know.
        t->SetPosition({p.x, p.y, t->position().z});
        t->SetRotationZ(b->body->GetAngle() * Mathf::Rad2Deg);
        // What the transform reads back, so that only a script's move differs.
        b->syncedPosition = Position2(t);
        b->syncedRotation = t->rotationZ();
    }
}

// ---- contacts ----------------------------------------------------------------------

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Copied now, since the b2Contact may be gone or changed by the time the event is dispatched.
    ContactData d;
    FillData(*contact, d);
    // Called for each touching pair of fixtures, so two colliders made of several pieces can begin
    // more than once. One sensor is enough to make the pair a trigger.
    contacts_.Begin(a, b, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(), d);
}

// Also reached outside the step, when fixtures are destroyed or a body is disabled.
void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (a && b) contacts_.End(a, b);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    // Uses the recorded layers, not the objects' present ones, so the answer changes only together
    // with a Refilter().
    return ca && cb && Physics2D::LayersCollide(ca->state().layer, cb->state().layer);
}

// Refreshes the data of a pair that is still touching, from its first touching contact. If none is
// found, `d` stays as it was given.
void PhysicsWorld::StayData(const ContactTracker::Pair& p, ContactData& d) const {
    const BodyState* body = p.a->state().body;
    if (!body) return;
    for (b2ContactEdge* ce = body->body->GetContactList(); ce; ce = ce->next) {
        b2Contact* k = ce->contact;
        if (!k->IsTouching()) continue;
        const Collider2D* fa = ColliderOf(k->GetFixtureA());
        const Collider2D* fb = ColliderOf(k->GetFixtureB());
        if (fa == p.a && fb == p.b) {
            FillData(*k, d);
            return;
        }
        if (fa == p.b && fb == p.a) {
            FillData(*k, d);
            // Box2D may hold the pair the other way round; both vectors are turned so that they
            // run from p.a to p.b again. Points and separations are the same from either side.
            d.relativeVelocity = -d.relativeVelocity;
            d.normal = -d.normal;
            return;
        }
    }
}

void PhysicsWorld::Dispatch() {
    // The tracker calls StayData() back for pairs whose contact data must be current.
    contacts_.TakeEvents(events_, [this](const ContactTracker::Pair& p, ContactData& d) { StayData(p, d); });
    DispatchEvents(events_);
}

void PhysicsWorld::DispatchEvents(const std::vector<ContactEvent>& events) {
    // Objects are destroyed only at the end of the frame, so the list and its
    // colliders stay put while scripts run; the handles cover the rest.
    for (const ContactEvent& e : events) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        // If either collider is gone, neither side is told.
        if (!a || !b) continue;
        // Both sides hear of the contact. The data runs from a to b, so the second call is marked
        // as flipped.
        Deliver(*a, *b, e.kind, e.trigger, e.data, false);
        Deliver(*b, *a, e.kind, e.trigger, e.data, true);
    }
}

void PhysicsWorld::Deliver(Collider2D& self, Collider2D& other, ContactEventKind kind, bool trigger,
                           const ContactData& data, bool flipped) {
    Collision2D collision;
    if (!trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = self.attachedRigidbody();
        collision.gameObject = other.gameObject();
        collision.transform = other.transform();
        // Velocity of the other as seen from the receiver: b minus a for a, negated for b.
        collision.relativeVelocity = flipped ? -data.relativeVelocity : data.relativeVelocity;
        // The recorded data dates from the contact, so at its end the velocities are read anew. A
        // side without a rigidbody counts as standing still.
        if (kind == ContactEventKind::Exit) {
            const Vector2 own = collision.otherRigidbody ? collision.otherRigidbody->velocity() : Vector2{};
            const Vector2 theirs = collision.rigidbody ? collision.rigidbody->velocity() : Vector2{};
            collision.relativeVelocity = theirs - own;
        }
        collision.contactCount = kind == ContactEventKind::Exit ? 0 : data.pointCount;
        for (int i = 0; i < collision.contactCount; ++i) {
            const auto k = static_cast<size_t>(i);
            // The normal handed out points from the other collider towards the receiver. For a box
            // a on a floor b, the data has (0, -1), so the box gets (0, 1) and the floor (0, -1).
            collision.contacts[k] = {data.points[k], flipped ? data.normal : -data.normal, data.separations[k]};
        }
    }
    const char* call = CallName(kind, trigger);
    auto callOn = [&](engine::GameObject* go) {
        if (!go || go->isDestroyPending() || !go->activeInHierarchy()) return;
        const auto& components = go->components();
        // By index, with the size read each time, because a callback may add components and so
        // move the list's storage.
        for (size_t i = 0; i < components.size(); ++i) {
            engine::Component* c = components[i].get();
            // Asked just before each call, since an earlier callback may have disabled or
            // destroyed this component.
            if (!Live(c)) continue;
            engine::ScriptGuard::Call(c, call, [&] {
                if (trigger) {
                    if (kind == ContactEventKind::Enter) c->OnTriggerEnter2D(&other);
                    else if (kind == ContactEventKind::Stay) c->OnTriggerStay2D(&other);
                    else c->OnTriggerExit2D(&other);
                } else {
                    if (kind == ContactEventKind::Enter) c->OnCollisionEnter2D(collision);
                    else if (kind == ContactEventKind::Stay) c->OnCollisionStay2D(collision);
                    else c->OnCollisionExit2D(collision);
                }
            });
        }
    };
    engine::GameObject* own = self.gameObject();
    callOn(own);
    // A collider on a child also reports to the object of its rigidbody; when both are the same
    // object, it is told once.
    if (const Rigidbody2D* rb = self.attachedRigidbody(); rb && rb->gameObject() != own) callOn(rb->gameObject());
}

// ---- pointer hits -----------------------------------------------------------------

namespace {
// Keeps the best hit so far in `best`; `bestZ` means nothing while that is null.
struct PointQuery final : b2QueryCallback {
    const PhysicsWorld* world = nullptr;
    b2Vec2 point{};
    int mask = 0;
    Collider2D* best = nullptr;
    float bestZ = 0;

    bool ReportFixture(b2Fixture* f) override {
        // The tree only compares bounding boxes, so the shape itself must confirm the point.
        if (!world->Queryable(f, mask) || !f->TestPoint(point)) return true;
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        const float z = c->transform()->position().z;
        // A collider at z -1 beats one at z 0, and at equal z the later made wins. The tree's
        // visiting order therefore has no influence.
        if (!best || z < bestZ || (z == bestZ && c->creationOrder() > best->creationOrder())) {
            best = c;
            bestZ = z;
        }
        return true;
    }
};
} // namespace

engine::GameObject* PhysicsWorld::PointerHit(Vector2 screen) {
    // Each living world registers a raycaster, but only the one of the current engine may answer.
    if (engine::Engine::Current() != engine_) return nullptr;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    SyncTransforms();
    const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    PointQuery q;
    q.world = this;
    q.point = {w.x, w.y};
    q.mask = Physics2D::kDefaultRaycastLayers;
    b2AABB box;
    // A tiny box is enough to find candidates; TestPoint() then decides with the exact point, so
    // the margin does not enlarge any collider.
    box.lowerBound = q.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.point + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_.QueryAABB(&q, box);
    return q.best ? q.best->gameObject() : nullptr;
}

} // namespace physics
