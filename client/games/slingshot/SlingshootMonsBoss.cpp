/*
 * Moves the boss with one endless routine that picks between walking and jumping, started on
 * enabling and stopped by a hit or by SetBoss(false). Walk is shared by that routine and by the
 * wall collisions, and keeps the chosen velocity in _speed so that a bump can reverse it. The pace
 * is read from the current difficulty at each walk or turn, so a new level takes effect from the
 * next one.
 */
#include "client/games/slingshot/SlingshootMonsBoss.hpp"

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
float BossSpeed() {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    return settings ? settings->currentDifficultParam.monsterBossSpeed : 0.0f;
}
// Takes a pointer to the member, so callers name the animator hash they want and get 0 when the
// settings are absent.
int Hash(int SlingshootSingleton::*field) {
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    return settings ? settings->*field : 0;
}
} // namespace

void SlingshootMonsBoss::OnEnable() {
    SlingshootMonster::OnEnable();
    // Undoes what FrezzeMonster leaves behind: the still sprite gives way to the animated avatar,
    // and the damping returns to zero so that a walk keeps its speed.
    if (thisSprite) thisSprite->SetEnabled(false);
    if (avatarParent) avatarParent->SetActive(true);
    if (thisRbd) thisRbd->SetLinearDamping(0.0f);
    transform()->localPosition = {engine::Random::Range(-_xSpawnPos, _xSpawnPos), _spawnPoint.y, 0.0f};
    _movement = StartCoroutine(EnumMovement());
}

void SlingshootMonsBoss::Walk(float horizontal) {
    _speed = {horizontal, 0.0f};
    if (thisRbd) thisRbd->SetVelocity(_speed);
    transform()->localEulerAngles = {};
    // The animation keeps pace with the boss, within limits: a speed of 2.5 plays at 1.5, and 5 or
    // more stays at 2.
    if (anime) anime->SetFloat(Hash(&SlingshootSingleton::hashAnimSpeed), engine::Mathf::Clamp(BossSpeed() / 5.0f + 1.0f, 1.0f, 2.0f));
}

engine::Routine SlingshootMonsBoss::EnumMovement() {
    while (true) {
        // _jumpDelay starts at 1, so the first pass must walk, which lowers it to 0 and allows a
        // jump. A jump sets it back to 1, forcing another walk; repeated walks merely take it
        // below zero.
        if (engine::Random::Range(0, 2) == 1 && _jumpDelay <= 0) {
            _speed = {};
            if (thisRbd) thisRbd->SetVelocity({});
            if (anime) anime->SetTrigger(Hash(&SlingshootSingleton::hashAnimJump));
            co_await engine::WaitForSeconds(kJumpPrepare);
            if (thisRbd) thisRbd->SetVelocity({0.0f, kJumpSpeed});
            _jumpDelay = 1;
            co_await engine::WaitForSeconds(kJumpSeconds);
        } else {
            --_jumpDelay;
            Walk(engine::Random::Range(0, 2) == 1 ? BossSpeed() : -BossSpeed());
            co_await engine::WaitForSeconds(kWalkSeconds);
        }
    }
}

void SlingshootMonsBoss::OnCollisionEnter2D(const physics::Collision2D& collision) {
    // Once the player has hit the boss, walls no longer turn it, as Walk would overwrite its
    // motion after the hit.
    if (_onContactPlayer || !collision.collider || !collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) return;
    // The direction comes from _speed because the impact may already have altered the body's own
    // velocity.
    Walk(_speed.x > 0.0f ? -BossSpeed() : BossSpeed());
}

void SlingshootMonsBoss::ResetAnimator() {
    if (!anime) return;
    anime->SetTrigger(Hash(&SlingshootSingleton::hashAnimWalk));
    anime->ResetTrigger(Hash(&SlingshootSingleton::hashAnimJump));
    anime->Rebind();
}

void SlingshootMonsBoss::FrezzeMonster() {
    ResetAnimator();
    if (thisRbd) thisRbd->SetLinearDamping(2.0f);
    if (thisSprite) thisSprite->SetEnabled(true);
    if (avatarParent) avatarParent->SetActive(false);
    const engine::Vector3 at = transform()->position();
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) pool->SpawnBrustStars(at.x, at.y);
    // Without this stop the routine would wake from its wait and set the frozen boss walking or
    // jumping again.
    if (_movement.IsRunning()) StopCoroutine(_movement);
    _jumpDelay = 1;
}

void SlingshootMonsBoss::SetBoss(bool isActive) {
    if (isActive) {
        gameObject()->SetActive(true);
        return;
    }
    if (_movement.IsRunning()) StopCoroutine(_movement);
    ResetAnimator();
    // Makes the next appearance begin with a walk, even if this one was cut off when a jump was
    // allowed.
    _jumpDelay = 1;
    gameObject()->SetActive(false);
}
