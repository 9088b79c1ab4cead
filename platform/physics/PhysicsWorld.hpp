#pragma once
// Internal: the Box2D world of one engine, and the records that tie Box2D's
// bodies, fixtures and joints to the components. Only this folder's sources
// include it (and with it Box2D).
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"
#include "platform/physics/ContactTracker.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace physics {

class Collider2D;
class HingeJoint2D;
class PointEffector2D;

/// One Box2D body: a Rigidbody2D's, or the static body of a collider without one.
struct BodyState {
    BodyDef def;            // the values to make the body with; kept in step with it
    b2Body* body = nullptr;
    Rigidbody2D* owner = nullptr;       // null for a collider's own static body
    engine::GameObject* object = nullptr;
    std::vector<Collider2D*> colliders; // attached now
    engine::Vector2 syncedPosition;     // the pose last carried between body and transform
    float syncedRotation = 0;           // degrees
    bool hasMoveTarget = false;
    bool hasMoveRotation = false;
    engine::Vector2 moveTarget;
    float moveRotation = 0;
    b2Vec2 velocityBeforeMove{};
    float spinBeforeMove = 0;
    uint32_t effectorStamp = 0;
};

struct ColliderState {
    BodyState* body = nullptr;       // attached to, or null when out of the world
    BodyState ownStatic;             // used when no Rigidbody2D carries it
    std::vector<b2Fixture*> fixtures;
    int layer = 0;                   // the layer its fixtures were filtered with
    engine::Vector3 scale{1, 1, 1};  // the frame its pieces were built in
    engine::Vector2 relativePosition;
    float relativeRotation = 0;
};

struct JointState {
    b2RevoluteJoint* joint = nullptr;
    bool wanted = false; // enabled: make it when its bodies exist
};

class PhysicsWorld final : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    /// The current engine's world, made when missing (null without an engine
    /// when `create` is false).
    static std::shared_ptr<PhysicsWorld> Current(bool create = true);

    explicit PhysicsWorld(engine::Engine& owner);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& world() { return world_; }

    // Bodies.
    void CreateBody(BodyState& b);
    /// Takes the colliders off the body, destroys it and puts the colliders
    /// that stay in the world on the next body (or their own static one).
    void DestroyBody(BodyState& b);
    void SetBodyEnabled(BodyState& b, bool enabled);
    /// Puts the body at its object's pose now.
    void Teleport(BodyState& b);
    void SetBodyType(BodyState& b, RigidbodyType2D type);
    /// Mass, centre and inertia from the def's mass and the fixtures' shapes.
    void ApplyMass(BodyState& b);
    /// Moves a new body's colliders onto it (the ones it should carry).
    void GatherColliders(Rigidbody2D& rb);

    // Colliders.
    void Attach(Collider2D& c);
    /// `leaving`: the collider leaves the world (exits follow); otherwise it is
    /// rebuilt at once and its touching pairs carry on.
    void Detach(Collider2D& c, bool leaving);
    void Rebuild(Collider2D& c);
    void ApplyMaterial(Collider2D& c);
    /// The exits owed to partners of a collider that is destroyed now.
    void DeliverExitsOf(Collider2D& c);
    void Forget(Collider2D& c);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const { return contacts_.IsTouching(&a, &b); }

    // Joints and effectors.
    void AddJoint(HingeJoint2D& j);
    void RemoveJoint(HingeJoint2D& j);
    void AddEffector(PointEffector2D& e);
    void RemoveEffector(PointEffector2D& e);

    /// Carries moved transforms (and layers, scales, child poses) to the world.
    void SyncTransforms();
    /// The collider a fixture belongs to.
    static Collider2D* ColliderOf(const b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    }
    /// Whether a query with this mask sees the fixture.
    bool Queryable(const b2Fixture* f, int layerMask) const;
    engine::GameObject* PointerHit(engine::Vector2 screen);

private:
    void Step();
    void ApplyEffectors(float dt);
    void MakeJoints();
    void WriteBack();
    void Dispatch();
    void DispatchEvents(const std::vector<ContactEvent>& events);
    void StayData(const ContactTracker::Pair& p, ContactData& d) const;
    void BuildFixtures(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void Deliver(Collider2D& self, Collider2D& other, ContactEventKind kind, bool trigger, const ContactData& data,
                 bool flipped);
    void SyncCollider(Collider2D& c);
    void Refilter(Collider2D& c);

    // Box2D's callbacks: inside the step they only record.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    engine::Engine* engine_;
    b2World world_;
    b2Body* ground_ = nullptr; // the anchor of joints pinned to the world
    int hookId_ = 0;
    int raycasterId_ = 0;
    unsigned matrixVersion_ = 0;
    uint32_t effectorStamp_ = 0;
    std::vector<BodyState*> bodies_;       // enabled or not, in creation order
    std::vector<Collider2D*> colliders_;   // in the world now
    std::vector<HingeJoint2D*> joints_;
    std::vector<PointEffector2D*> effectors_;
    ContactTracker contacts_;
    std::vector<ContactEvent> events_;     // reused every step
    std::vector<ContactEvent> exitEvents_; // of colliders destroyed
    std::vector<b2Body*> effectorBodies_;  // reused every step
};

} // namespace physics
