/*
 * Keeps a monster hopping by relaunching it at each floor contact and mirroring its horizontal
 * speed at the walls. `_rightDir` holds the current heading, and Launch sets velocity and gravity
 * together for the start, the walls and the floor. Being hit swaps the surface material and
 * damping, which the next activation has to put back.
 */
#include "client/games/slingshot/SlingshootMonsJump.hpp"

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
float JumpSpeed() {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    return settings ? settings->currentDifficultParam.monsterJumpSpeed : 0.0f;
}

void SetMaterial(engine::GameObject* go, const physics::PhysicsMaterial2D& material) {
    if (auto* collider = go->GetComponent<physics::Collider2D>()) collider->SetSharedMaterial(material);
}
} // namespace

const MatchIdentity* SlingshootMonsJump::SpriteSet() const {
    const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    return pool ? pool->monsJumpSprites.get() : nullptr;
}

void SlingshootMonsJump::Start() {
    SlingshootMonster::Start();
    TakeSpriteSize();
}

// Gravity grows with the jump speed, so hops get higher and longer on harder levels but last
// equally long. A jump speed of 2 gives a vertical speed of 6 at gravity scale 3, and 4 gives 12
// at scale 6: the same time in the air.
void SlingshootMonsJump::Launch(float horizontal, float vertical) {
    _speed = {horizontal, vertical};
    if (!thisRbd) return;
    thisRbd->SetGravityScale(kGravityFactor * JumpSpeed());
    thisRbd->SetVelocity(_speed);
}

void SlingshootMonsJump::OnEnable() {
    SlingshootMonster::OnEnable();
    ClearPicture();
    // FrezzeMonster leaves the frictionless material on the collider, so a reused monster needs
    // its bouncy one again.
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) SetMaterial(gameObject(), settings->bounceMatt);
    if (thisRbd) {
        thisRbd->SetLinearDamping(0.0f);
        // Damping this strong keeps the body from spinning while it hops; FrezzeMonster lowers it
        // so that a hit monster can tumble.
        thisRbd->SetAngularDamping(20000.0f);
    }
    const float x = engine::Random::Range(-_xSpawnPos, _xSpawnPos);
    transform()->localPosition = {x, _spawnPoint.y, 0.0f};
    _rightDir = x <= 0.0f;
    const float jump = JumpSpeed();
    Launch(_rightDir ? jump : -jump, kHopFactor * jump);
}

void SlingshootMonsJump::Update() { UpdateFlipBook(); }

void SlingshootMonsJump::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_onContactPlayer || !collision.collider) return;
    const float jump = JumpSpeed();
    if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) {
        // The current vertical speed is carried over, so a wall turns the hop without restarting
        // it.
        const float vertical = thisRbd ? thisRbd->velocity().y : _speed.y;
        Launch(_rightDir ? -jump : jump, vertical);
        _rightDir = !_rightDir;
    } else if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) {
        transform()->localEulerAngles = {};
        Launch(_rightDir ? jump : -jump, kHopFactor * jump);
    }
}

void SlingshootMonsJump::FrezzeMonster() {
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) SetMaterial(gameObject(), settings->zeroFricMatt);
    if (thisRbd) {
        thisRbd->SetAngularDamping(0.5f);
        thisRbd->SetLinearDamping(2.0f);
        thisRbd->SetGravityScale(2.0f);
    }
    ShowHitLook();
}
