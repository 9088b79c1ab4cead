#pragma once
// An engine per test with the physics settings reset, fixed steps of exactly
// one per frame, and a probe that records every contact callback.
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "tests/support/EngineTest.hpp"

namespace physics_test {

/// Records "TriggerEnter Other", "CollisionStay Other", ... on its object.
class ContactProbe : public engine::Component {
public:
    explicit ContactProbe(std::vector<std::string>* log) : log_(log) {}
    void OnTriggerEnter2D(physics::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(physics::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(physics::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const physics::Collision2D& c) override {
        Note("CollisionEnter", c.collider);
        lastCollision = c;
    }
    void OnCollisionStay2D(const physics::Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const physics::Collision2D& c) override { Note("CollisionExit", c.collider); }

    physics::Collision2D lastCollision;

private:
    void Note(const char* what, physics::Collider2D* other);
    std::vector<std::string>* log_;
};

class PhysicsTest : public testing_support::EngineTest {
protected:
    PhysicsTest();
    ~PhysicsTest() override;

    static constexpr double kStep = 0.02; // one fixed step per frame
    void Steps(int count) { Frames(count, kStep); }

    /// An object at a world position.
    static engine::GameObject* Make(const std::string& name, engine::Vector2 at);
    /// A static box floor whose top is at y = 0, 20 units wide.
    static engine::GameObject* Floor(physics::PhysicsMaterial2D material = {});
    /// An object with a body and a collider, logging its contacts into `log`.
    engine::GameObject* Probe(const std::string& name, engine::Vector2 at, const physics::BodyDef& body, bool trigger,
                              std::vector<std::string>* log);
    /// The entries of `log` that mention `fragment`.
    static int Count(const std::vector<std::string>& log, const std::string& entry);
    static engine::Vector2 Pos(const engine::GameObject* go);
};

} // namespace physics_test
