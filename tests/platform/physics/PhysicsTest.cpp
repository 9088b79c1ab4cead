/*
 * Sets up scenes for the physics tests and records contacts. Static physics state is reset both
 * before and after each test, so no test inherits settings from another. Floor and Probe build on
 * Make, and contacts are appended as text to a vector that the test owns.
 */
#include "tests/platform/physics/PhysicsTest.hpp"

#include <algorithm>

namespace physics_test {

void ContactProbe::Note(const char* what, physics::Collider2D* other) {
    // A missing collider is recorded as "(none)" instead of being dereferenced.
    log_->push_back(std::string(what) + " " + (other ? other->name() : std::string("(none)")));
}

PhysicsTest::PhysicsTest() { physics::Physics2D::ResetForTests(); }

PhysicsTest::~PhysicsTest() { physics::Physics2D::ResetForTests(); }

engine::GameObject* PhysicsTest::Make(const std::string& name, engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The object is created without a parent, so its local position is also its world position.
    go->transform()->localPosition = {at.x, at.y, 0};
    return go;
}

engine::GameObject* PhysicsTest::Floor(physics::PhysicsMaterial2D material) {
    engine::GameObject* floor = Make("Floor", {0, -0.5f});
    floor->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {20, 1}, .material = material});
    return floor;
}

engine::GameObject* PhysicsTest::Probe(const std::string& name, engine::Vector2 at, const physics::BodyDef& body,
                                       bool trigger, std::vector<std::string>* log) {
    engine::GameObject* go = Make(name, at);
    go->AddComponent<physics::Rigidbody2D>(body);
    go->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.isTrigger = trigger});
    // Without a log no probe is added. With one, the vector must outlive the object, since the
    // probe keeps only the pointer.
    if (log) go->AddComponent<ContactProbe>(log);
    return go;
}

int PhysicsTest::Count(const std::vector<std::string>& log, const std::string& entry) {
    // Entries must match in full: "TriggerEnter" alone does not count "TriggerEnter Crate".
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

engine::Vector2 PhysicsTest::Pos(const engine::GameObject* go) {
    const engine::Vector3 p = go->transform()->position();
    return {p.x, p.y};
}

} // namespace physics_test
