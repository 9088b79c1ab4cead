/*
 * Moves a monster along its floor at the current level's walk speed. Activation resets the shared
 * state through the base class, then picks a spot and a heading. `_speed` holds the intended
 * velocity, which wall contacts reverse until the base's hit flag is set; after that, damping
 * alone slows the body.
 */
#include "client/games/slingshot/SlingshootMonsGround.hpp"

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
float WalkSpeed() {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    return settings ? settings->currentDifficultParam.monsterWalkSpeed : 0.0f;
}
} // namespace

const MatchIdentity* SlingshootMonsGround::SpriteSet() const {
    const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    return pool ? pool->monsGroundSprites.get() : nullptr;
}

void SlingshootMonsGround::Start() {
    SlingshootMonster::Start();
    TakeSpriteSize();
}

void SlingshootMonsGround::OnEnable() {
    SlingshootMonster::OnEnable();
    ClearPicture();
    const float x = engine::Random::Range(-_xSpawnPos, _xSpawnPos);
    transform()->localPosition = {x, _spawnPoint.y, 0.0f};
    // A start at x = 1.2 heads left and one at x = -1.2 heads right; x = 0 also goes right.
    _speed = {x > 0.0f ? -WalkSpeed() : WalkSpeed(), 0.0f};
    if (thisRbd) {
        thisRbd->SetLinearDamping(0.0f);
        thisRbd->SetVelocity(_speed);
    }
}

void SlingshootMonsGround::Update() { UpdateFlipBook(); }

void SlingshootMonsGround::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (_onContactPlayer || !collision.collider || !collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) return;
    // The heading comes from `_speed`, not from the body, whose velocity the impact may already
    // have changed.
    _speed = {_speed.x > 0.0f ? -WalkSpeed() : WalkSpeed(), 0.0f};
    if (thisRbd) thisRbd->SetVelocity(_speed);
}

void SlingshootMonsGround::FrezzeMonster() {
    if (thisRbd) thisRbd->SetLinearDamping(2.0f);
    ShowHitLook();
}
