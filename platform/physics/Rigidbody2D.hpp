#pragma once
// A body that Box2D moves: it carries the colliders on its object and on the
// descendants that have no body of their own nearer. The body is made when the
// component first wakes, at the object's pose; deactivating the object (or
// disabling the component, or `simulated` off) takes it out of the simulation
// and ends its contacts; destroying the component or object removes it, never
// during a step. Moving the object's transform teleports the body before the
// next step; after each step the body's pose is written to the transform.
// Box2D moves a body at most 2 units and a quarter turn per step: at the
// 0.02 s step that is 100 units and 4,500 degrees per second, whatever the
// velocity or impulse asks (scene values keep speeds under it).
//
//   go->AddComponent<physics::Rigidbody2D>(physics::BodyDef{.gravityScale = 0.5f});
//   go->AddComponent<physics::Rigidbody2D>(physics::BodyDef::ScriptMoved());
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace physics {

class PhysicsWorld;
struct BodyState;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct BodyDef {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1.0f;            // kg, whatever the colliders' size
    float gravityScale = 1.0f;    // times Physics2D::gravity; negative rises
    float linearDamping = 0.0f;   // 1/s: v <- v / (1 + damping * dt) each step
    float angularDamping = 0.05f; // 1/s, the same for the spin
    engine::Vector2 velocity{};   // units per second
    float angularVelocity = 0.0f; // degrees per second, counter-clockwise
    bool freezeRotation = false;
    bool simulated = true;

    /// For an object moved by script (position or velocity) that must still
    /// meet triggers and static colliders: a dynamic body without gravity or
    /// spin. A kinematic body would meet neither.
    static constexpr BodyDef ScriptMoved() {
        BodyDef s;
        s.gravityScale = 0.0f;
        s.freezeRotation = true;
        return s;
    }
};

class Rigidbody2D final : public engine::Component {
public:
    explicit Rigidbody2D(const BodyDef& def = {});
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const;
    /// Switches at run time; a dynamic body keeps its velocity.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType() == RigidbodyType2D::Kinematic; }

    /// Units per second.
    engine::Vector2 velocity() const;
    void SetVelocity(engine::Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const;
    void SetGravityScale(float scale);
    float linearDamping() const;
    void SetLinearDamping(float damping);
    float angularDamping() const;
    void SetAngularDamping(float damping);
    /// Kilograms.
    float mass() const;
    void SetMass(float kilograms);
    /// Kilogram square metres about the centre of mass (0 without colliders).
    float inertia() const;
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    /// Off: out of the simulation (no motion, no contacts, not found by queries).
    bool simulated() const;
    void SetSimulated(bool simulated);

    /// The body's pose: world units and degrees.
    engine::Vector2 position() const;
    float rotation() const;
    /// Teleports the body and its object at once.
    void SetPosition(engine::Vector2 position);
    void SetRotation(float degrees);
    /// Reaches the pose during the next step by moving there (so it pushes
    /// what it meets), then keeps its former velocity.
    void MovePosition(engine::Vector2 position);
    void MoveRotation(float degrees);

    /// Force: newtons over the next step. Impulse: newton seconds now (mass 1
    /// makes it a velocity change).
    void AddForce(engine::Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// The same at a world point, which also turns the body.
    void AddForceAtPosition(engine::Vector2 force, engine::Vector2 point, ForceMode2D mode = ForceMode2D::Force);
    /// Newton metres, counter-clockwise; an impulse changes the spin by
    /// impulse / inertia (radians per second).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics internals.
    BodyState& state() const { return *state_; }

private:
    std::shared_ptr<PhysicsWorld> world_;
    std::unique_ptr<BodyState> state_;
};

} // namespace physics
