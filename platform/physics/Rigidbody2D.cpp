/*
 * Puts a component in front of a Box2D body, with the settings held in a BodyState that the
 * physics world works on too. Setters record a value in the def and also apply it to the body once
 * there is one, so values set before the first enable are there when the body is made. Forces go
 * straight to the body, while move requests wait in the state. Angles are degrees here and radians
 * in Box2D.
 */
#include "platform/physics/Rigidbody2D.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace physics {
namespace {
using engine::Mathf;
using engine::Vector2;
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
} // namespace

Rigidbody2D::Rigidbody2D(const BodyDef& def) : world_(PhysicsWorld::Current()), state_(std::make_unique<BodyState>()) {
    state_->def = def;
    state_->owner = this;
    state_->colliders.reserve(2); // so a pooled body enabled in play does not allocate for its usual colliders
}

Rigidbody2D::~Rigidbody2D() {
    // Also reached when the component was never enabled, so DestroyBody has to accept a state
    // without a body.
    if (world_) world_->DestroyBody(*state_);
}

void Rigidbody2D::OnEnable() {
    BodyState& s = *state_;
    if (!s.body) {
        s.object = gameObject();
        world_->CreateBody(s);
        // Needs the body just made, because the colliders are moved onto it.
        world_->GatherColliders(*this);
        return;
    }
    // A body switched off through SetSimulated stays out when the component is enabled again.
    if (s.def.simulated) world_->SetBodyEnabled(s, true);
}

void Rigidbody2D::OnDisable() { world_->SetBodyEnabled(*state_, false); }

void Rigidbody2D::OnDestroy() { world_->DestroyBody(*state_); }

RigidbodyType2D Rigidbody2D::bodyType() const { return state_->def.type; }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type != state_->def.type) world_->SetBodyType(*state_, type);
}

Vector2 Rigidbody2D::velocity() const {
    const b2Body* b = state_->body;
    // The simulation changes the body's velocity, so the def's value answers only until a body
    // exists.
    return b ? Vector2{b->GetLinearVelocity().x, b->GetLinearVelocity().y} : state_->def.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    state_->def.velocity = v;
    if (b2Body* b = state_->body) b->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* b = state_->body;
    return b ? b->GetAngularVelocity() * Mathf::Rad2Deg : state_->def.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    state_->def.angularVelocity = degreesPerSecond;
    if (b2Body* b = state_->body) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::gravityScale() const { return state_->def.gravityScale; }

void Rigidbody2D::SetGravityScale(float scale) {
    state_->def.gravityScale = scale;
    if (b2Body* b = state_->body) b->SetGravityScale(scale);
}

float Rigidbody2D::linearDamping() const { return state_->def.linearDamping; }

void Rigidbody2D::SetLinearDamping(float damping) {
    state_->def.linearDamping = damping;
    if (b2Body* b = state_->body) b->SetLinearDamping(damping);
}

float Rigidbody2D::angularDamping() const { return state_->def.angularDamping; }

void Rigidbody2D::SetAngularDamping(float damping) {
    state_->def.angularDamping = damping;
    if (b2Body* b = state_->body) b->SetAngularDamping(damping);
}

float Rigidbody2D::mass() const { return state_->def.mass; }

void Rigidbody2D::SetMass(float kilograms) {
    state_->def.mass = kilograms;
    world_->ApplyMass(*state_);
}

float Rigidbody2D::inertia() const {
    const b2Body* b = state_->body;
    if (!b) return 0;
    b2MassData md;
    b->GetMassData(&md);
    // Box2D gives the inertia about the body's origin; taking off mass times squared distance
    // moves it to the centre of mass. With I 20, mass 2 and centre (3,0) the result is 20 - 2 * 9
    // = 2.
    return md.I - md.mass * b2Dot(md.center, md.center);
}

bool Rigidbody2D::freezeRotation() const { return state_->def.freezeRotation; }

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    state_->def.freezeRotation = freeze;
    if (b2Body* b = state_->body) {
        b->SetFixedRotation(freeze); // resets the mass from the shapes
        // Brings back the def's mass, which would otherwise give way to one computed from the
        // fixtures' densities.
        world_->ApplyMass(*state_);
    }
}

bool Rigidbody2D::simulated() const { return state_->def.simulated; }

void Rigidbody2D::SetSimulated(bool simulated) {
    state_->def.simulated = simulated;
    // On an inactive component the value just waits in the def, where OnEnable reads it.
    if (state_->body && isActiveAndEnabled() && !isDestroyPending()) world_->SetBodyEnabled(*state_, simulated);
}

Vector2 Rigidbody2D::position() const {
    const b2Body* b = state_->body;
    if (!b) {
        const engine::Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    return {b->GetPosition().x, b->GetPosition().y};
}

float Rigidbody2D::rotation() const {
    const b2Body* b = state_->body;
    return b ? b->GetAngle() * Mathf::Rad2Deg : transform()->rotationZ();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    engine::Transform* t = transform();
    t->SetPosition({position.x, position.y, t->position().z});
    // Teleport takes the pose from the object, so the transform has to be written first.
    world_->Teleport(*state_);
}

void Rigidbody2D::SetRotation(float degrees) {
    transform()->SetRotationZ(degrees);
    world_->Teleport(*state_);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // Only recorded here: a second call before the world takes the target up replaces the first,
    // and a pending rotation is kept separately.
    state_->moveTarget = position;
    state_->hasMoveTarget = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    state_->moveRotation = degrees;
    state_->hasMoveRotation = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* b = state_->body;
    // Without a body the force is dropped, not kept for later.
    if (!b) return;
    // On a mass of 2, an impulse of 6 adds 3 units per second at once, while a force of 6 adds
    // 0.06 over a 0.02 s step. The last argument wakes a sleeping body, which would otherwise
    // ignore the push.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else b->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
    b2Body* b = state_->body;
    if (!b) return;
    // A push off the centre of mass adds spin: a force of (0,5) applied 2 units to the right of it
    // gives a torque of 10.
    if (mode == ForceMode2D::Impulse) b->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else b->ApplyForce(ToB2(force), ToB2(point), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = state_->body;
    if (!b) return;
    // While rotation is frozen Box2D's inverse inertia is zero, so neither mode changes the spin.
    if (mode == ForceMode2D::Impulse) b->ApplyAngularImpulse(torque, true);
    else b->ApplyTorque(torque, true);
}

} // namespace physics
