/*
 * Checks which trigger and collision callbacks arrive, on which objects and in what order. Probe
 * components write each callback as a line with the other object's name, such as "TriggerEnter
 * Zone"; as a rule log belongs to the moving side and otherLog to the zone or floor. The tests
 * place or move bodies, run fixed steps and compare the lines. Later tests let callbacks change
 * the world, throw, or destroy objects, and check that the reports stay complete.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/LayerMask.hpp"
#include "tests/platform/physics/PhysicsTest.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;
using physics::BodyDef;
using physics::Physics2D;
using physics::RigidbodyType2D;
using physics_test::PhysicsTest;
using Log = std::vector<std::string>;

class ContactTest : public PhysicsTest {
protected:
    Log log, otherLog;
    // A trigger zone at the origin and a dynamic box without gravity.
    GameObject* Zone() {
        GameObject* zone = Make("Zone", {0, 0});
        // Reaches from -1 to 1 on both axes. A box of width 1 therefore overlaps it while its
        // centre is less than 1.5 away.
        zone->AddComponent<physics::BoxCollider2D>(physics::BoxColliderDef{.size = {2, 2}, .isTrigger = true});
        zone->AddComponent<physics_test::ContactProbe>(&otherLog);
        return zone;
    }
};

TEST_F(ContactTest, ATriggerReportsEnterOnceStayEveryStepAndExitOnce) {
    Zone();
    GameObject* mover = Probe("Mover", {-3, 0}, BodyDef::ScriptMoved(), false, &log);
    mover->GetComponent<physics::Rigidbody2D>()->SetVelocity({5, 0}); // 0.1 units a step
    Steps(120);
    EXPECT_EQ(Count(log, "TriggerEnter Zone"), 1);
    // The mover goes from -3 to about 9 in 120 steps, well past the zone. The first overlapping
    // step reports the enter in place of a stay, hence 29 stays below; the tolerance of 2 takes up
    // rounding at both edges.
    EXPECT_EQ(Count(log, "TriggerExit Zone"), 1);
    // Overlapping while the box's edges are within 1.5 of the centre: 30 steps.
    EXPECT_NEAR(Count(log, "TriggerStay Zone"), 29, 2);
    EXPECT_EQ(Count(otherLog, "TriggerEnter Mover"), 1); // the static side hears too
    EXPECT_EQ(log.front(), "TriggerEnter Zone");
    EXPECT_EQ(log.back(), "TriggerExit Zone");
}

TEST_F(ContactTest, ATriggerSwitchedOffAndOnReportsAFreshEnter) {
    GameObject* zone = Zone();
    Probe("Enemy", {0, 0}, BodyDef::ScriptMoved(), false, &log);
    Steps(2);
    ASSERT_EQ(log, (Log{"TriggerEnter Zone", "TriggerStay Zone"}));
    log.clear();
    auto* trigger = zone->GetComponent<physics::Collider2D>();
    trigger->SetEnabled(false);
    // No step runs between the two calls. Comparing the overlap before and after would show no
    // change, so the switch itself must end the old contact for the exit and enter to appear.
    trigger->SetEnabled(true); // within one frame: still a new hit
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerExit Zone", "TriggerEnter Zone"}));
    log.clear();
    // Here a step lies between off and on, so the exit comes with the first step and the enter
    // with the second. The lines are the same as for the quick switch above.
    zone->SetActive(false);
    Steps(1);
    zone->SetActive(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerExit Zone", "TriggerEnter Zone"}));
}

TEST_F(ContactTest, KinematicAndStaticBodiesNeverMeetButAScriptMovedBodyDoes) {
    Zone();
    GameObject* kinematic = Probe("Cloud", {-3, 0}, {.type = RigidbodyType2D::Kinematic}, true, &log);
    GameObject* moved = Probe("Tray", {-3, 0}, BodyDef::ScriptMoved(), false, &log);
    for (int i = 0; i <= 60; ++i) {
        // Computed afresh from i, so rounding does not add up. The 61 positions run from -3 to 3
        // and cross the zone completely.
        const Vector2 at{-3.0f + 0.1f * static_cast<float>(i), 0};
        kinematic->transform()->localPosition = {at.x, at.y, 0};
        moved->transform()->localPosition = {at.x, at.y, 0}; // moved by position, as a drag does
        Steps(1);
    }
    // Both movers write to this log, so a count of 1 means that just one of them met the zone. The
    // zone's own log below shows that it was the tray.
    EXPECT_EQ(Count(log, "TriggerEnter Zone"), 1);
    EXPECT_EQ(Count(log, "TriggerExit Zone"), 1);
    EXPECT_EQ(Count(otherLog, "TriggerEnter Cloud"), 0);
    EXPECT_EQ(Count(otherLog, "TriggerEnter Tray"), 1);
    EXPECT_EQ(Count(otherLog, "TriggerExit Tray"), 1);
    // The two movers overlap all along: the kinematic trigger meets the dynamic one.
    EXPECT_EQ(Count(log, "TriggerEnter Cloud"), 1);
}

TEST_F(ContactTest, ATriggerSwitchedOnOverARestingBodySeesIt) {
    Floor();
    Probe("Hero", {0, 0.5f}, {}, false, nullptr);
    GameObject* blast = Make("Blast", {0, 0.5f});
    auto* area = blast->AddComponent<physics::CircleCollider2D>(physics::CircleColliderDef{.radius = 1, .isTrigger = true});
    blast->AddComponent<physics_test::ContactProbe>(&log);
    // Switched off before the first step, so no contact with the hero exists until it is switched
    // on again.
    area->SetEnabled(false);
    Steps(150); // long past Box2D's time to sleep
    // Box2D skips sleeping bodies, and neither object moves. Enabling the collider must by itself
    // lead to a new overlap test, or the blast would miss a hero who stands still.
    area->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerEnter Hero"}));
}

TEST_F(ContactTest, ACollisionTellsBothSidesTheOtherColliderPointsAndSpeed) {
    GameObject* floor = Floor();
    floor->AddComponent<physics_test::ContactProbe>(&otherLog);
    // Just above the floor, within Box2D's contact margin.
    GameObject* crate = Probe("Crate", {0, 0.505f}, {.velocity = {0, -4}}, false, &log);
    Steps(1);
    ASSERT_EQ(log, (Log{"CollisionEnter Floor"}));
    EXPECT_EQ(otherLog, (Log{"CollisionEnter Crate"}));
    const physics::Collision2D& c = crate->GetComponent<physics_test::ContactProbe>()->lastCollision;
    // collider, gameObject and rigidbody describe the other side; the members with "other" in
    // their name describe the receiver itself. The floor has no body, hence the null below.
    EXPECT_EQ(c.collider, floor->GetComponent<physics::Collider2D>());
    EXPECT_EQ(c.otherCollider, crate->GetComponent<physics::Collider2D>());
    EXPECT_EQ(c.gameObject, floor);
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.otherRigidbody, crate->GetComponent<physics::Rigidbody2D>());
    // The other side's velocity minus the receiver's: 0 - (-4) = 4, so it is positive for a crate
    // that falls.
    EXPECT_NEAR(c.relativeVelocity.y, 4.0f, 1e-4f); // before the step's response
    // A box lying flat on the floor touches at its two lower corners.
    ASSERT_EQ(c.contactCount, 2);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f); // from the floor toward the crate
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    Steps(3);
    EXPECT_EQ(Count(log, "CollisionStay Floor"), 3);
    // About 0.2 units upward a step, so three steps take the crate clear of the floor and its
    // contact margin.
    crate->GetComponent<physics::Rigidbody2D>()->SetVelocity({0, 10});
    Steps(3);
    EXPECT_EQ(log.back(), "CollisionExit Floor");
}

TEST_F(ContactTest, ContactsReachTheBodysObjectFromItsChildColliders) {
    Zone();
    GameObject* hero = Make("Hero", {-3, 0});
    hero->AddComponent<physics::Rigidbody2D>(BodyDef::ScriptMoved());
    // The probe sits on the parent with the body, while the collider is on the child. The callback
    // has to climb from the collider's object to the body's object.
    hero->AddComponent<physics_test::ContactProbe>(&log);
    GameObject* feet = Make("Feet", {0, 0});
    feet->transform()->SetParent(hero->transform(), false);
    feet->AddComponent<physics::BoxCollider2D>();
    hero->transform()->localPosition = {0, 0, 0};
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerEnter Zone"}));
    // The other side is given the collider that touched, so it hears of "Feet" and not of "Hero".
    EXPECT_EQ(otherLog, (Log{"TriggerEnter Feet"}));
}

TEST_F(ContactTest, TheCollisionMatrixAndRunTimeLayerChangesDecideWhoMeets) {
    physics::LayerMask::SetLayerName(8, "Enemy");
    physics::LayerMask::SetLayerName(9, "Item");
    const int enemy = physics::LayerMask::NameToLayer("Enemy"), item = physics::LayerMask::NameToLayer("Item");
    ASSERT_EQ(enemy, 8);
    // The unknown name adds no bit: 256 + 512 = 768, the same as without it.
    EXPECT_EQ(physics::LayerMask::GetMask({"Enemy", "Item", "Nope"}), (1 << 8) | (1 << 9));
    Physics2D::IgnoreLayerCollision(enemy, item);
    // Asked with the layers swapped, because ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(item, enemy));
    GameObject* zone = Zone();
    zone->layer = item;
    GameObject* mover = Probe("Mover", {0, 0}, BodyDef::ScriptMoved(), false, &log);
    mover->layer = enemy;
    Steps(2);
    EXPECT_TRUE(log.empty());
    // The two already overlap and nothing moves. The changed layer alone has to start the contact,
    // and the mask change further down has to end it.
    mover->layer = 0;
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerEnter Zone"}));
    log.clear();
    // All bits but bit 9 stay set, so layer 0 goes on meeting everything except items.
    Physics2D::SetLayerCollisionMask(0, ~(1 << item));
    Steps(1);
    EXPECT_EQ(log, (Log{"TriggerExit Zone"}));
}

// Switches the other object off, changes its tag and spawns inside its
// callback, as the games do; the world is free by then.
class Reactor : public engine::Component {
public:
    // Has to be set before the first step, because the callback uses it without a check for null.
    Log* log = nullptr;
    void OnTriggerEnter2D(physics::Collider2D* other) override {
        // The tag is noted before the next line overwrites it; a second call for the same object
        // would log "enter nonActive".
        log->push_back("enter " + other->gameObject()->tag);
        other->gameObject()->tag = "nonActive";
        other->gameObject()->SetActive(false);
        GameObject* spawned = GameObject::Create("Spawned");
        spawned->AddComponent<physics::CircleCollider2D>();
    }
};

TEST_F(ContactTest, CallbacksMayChangeTheWorld) {
    GameObject* zone = Zone();
    // The zone now has two receivers, the probe and the reactor. The reactor hides the enemy
    // during the enter, and the probe must still get both its enter and the exit that follows.
    zone->AddComponent<Reactor>()->log = &log;
    GameObject* enemy = Probe("Enemy", {0, 0}, BodyDef::ScriptMoved(), false, nullptr);
    enemy->tag = "Enemy";
    Steps(3);
    EXPECT_EQ(log, (Log{"enter Enemy"}));
    EXPECT_FALSE(enemy->activeSelf());
    EXPECT_EQ(enemy->tag, "nonActive");
    EXPECT_EQ(otherLog, (Log{"TriggerEnter Enemy", "TriggerExit Enemy"})); // hiding ends the contact
    // The zone still covers the origin. With triggers left out of queries, the circle created
    // inside the callback is what remains to be found there.
    Physics2D::queriesHitTriggers = false;
    ASSERT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Spawned");
}

TEST_F(ContactTest, ADestroyedColliderReportsItsExitWhenItGoes) {
    GameObject* zone = Zone();
    GameObject* enemy = Probe("Enemy", {0, 0}, BodyDef::ScriptMoved(), false, &log);
    Steps(1);
    GameObject::Destroy(zone);
    // One millisecond is shorter than a fixed step, so the physics world does not advance. The
    // exit must come from the removal itself and not wait for the next step.
    Step(0.001); // a frame without a fixed step
    EXPECT_EQ(log, (Log{"TriggerEnter Zone", "TriggerExit Zone"}));
    Steps(3);
    // The later steps must not report the same exit again.
    EXPECT_EQ(Count(log, "TriggerExit Zone"), 1);
    GameObject::Destroy(enemy);
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

class Faulty : public engine::Component {
public:
    void OnTriggerEnter2D(physics::Collider2D*) override { throw std::runtime_error("boom"); }
};

TEST_F(ContactTest, AScriptFaultInACallbackIsLoggedAndTheOthersStillRun) {
    GameObject* zone = Zone();
    // Added beside the zone's probe, so one object has both a failing and a working receiver. The
    // exception must stop neither that probe nor the callbacks on the enemy's side.
    zone->AddComponent<Faulty>();
    Probe("Enemy", {0, 0}, BodyDef::ScriptMoved(), false, &log);
    testing_support::LogCapture capture;
    Steps(1);
    EXPECT_EQ(capture.Count("Zone, OnTriggerEnter2D: boom"), 1);
    EXPECT_EQ(otherLog, (Log{"TriggerEnter Enemy"}));
    EXPECT_EQ(log, (Log{"TriggerEnter Zone"}));
}

TEST_F(ContactTest, PairsAreDispatchedInTheOrderTheyBegan) {
    Zone();
    // B is created first but starts outside the zone, so the order of creation and the order in
    // which the contacts begin differ.
    Probe("B", {5, 0}, BodyDef::ScriptMoved(), false, &log);
    Probe("A", {0, 0}, BodyDef::ScriptMoved(), false, &log);
    Steps(1);
    GameObject::Find("B")->transform()->localPosition = {0.2f, 0, 0};
    Steps(1);
    // A's contact began a step earlier, so its stay comes before B's enter although B is the older
    // object.
    EXPECT_EQ(otherLog, (Log{"TriggerEnter A", "TriggerStay A", "TriggerEnter B"}));
}

} // namespace
