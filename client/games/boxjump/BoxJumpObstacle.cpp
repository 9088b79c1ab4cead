/*
 * Steers a pooled rocket toward the character until it touches, is tapped or runs out of time.
 * SpawnObject prepares and activates it, OnEnable starts the lifetime timer, and FixedUpdate aims
 * it afresh at each physics step. All three endings go through DeactiveThis, which queues the
 * rocket and hides it.
 */
#include "client/games/boxjump/BoxJumpObstacle.hpp"

#include <cmath>

#include "client/games/boxjump/BoxJumpHazard.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

BoxJumpObstacle::BoxJumpObstacle() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

void BoxJumpObstacle::Start() { boxjump::DetachEffect(effectTouchObj.Get()); }

// The target is ignored because FixedUpdate follows the character's current position rather than
// the one at the spawn.
void BoxJumpObstacle::SpawnObject(engine::Vector2 pos, engine::Vector3 /*target*/) {
    _onContact = false;
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    if (thisSprite)
        if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) thisSprite->sprite = pool->GetRocketSprite();
    // The latch, position and sprite are set before the rocket becomes active, so it never shows
    // its previous use.
    gameObject()->SetActive(true);
}

void BoxJumpObstacle::OnEnable() {
    const float speed = boxjump::ObstacleSpeed();
    // At speed 2 the rocket lives for 8 seconds. The check avoids a division by zero, and at speed
    // 0 no timer is started.
    if (speed > 0.0f) Invoke("DeactiveThis", 16.0f / speed);
}

void BoxJumpObstacle::FixedUpdate() {
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    // Without a character to follow, the velocity and angle are left as they were.
    if (!settings || !settings->characterTransform) return;
    _target = settings->characterTransform->position() - transform()->position();
    // Only the direction comes from the offset, so the rocket is no faster from far away; right on
    // top of the character the course is zero and it stops.
    const engine::Vector3 course = boxjump::UnitCourse(_target);
    const float speed = boxjump::ObstacleSpeed();
    if (physics::Rigidbody2D* body = thisRbd.Get()) body->SetVelocity({course.x * speed, course.y * speed});
    // With the character 3 to the left and 3 below, the offset (-3, -3) gives -135 degrees.
    _angle = std::atan2(_target.y, _target.x) * engine::Mathf::Rad2Deg;
    transform()->localEulerAngles = _forward * _angle;
}

void BoxJumpObstacle::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onContact || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER) || GameManagerPVP::IsGameOver) return;
    // Latched before any effect, so a second trigger in the same flight cannot cost points again.
    _onContact = true;
    const engine::Vector3 at = transform()->position();
    boxjump::ShowEffect(effectTouchObj.Get(), at);
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    // ShieldTakesHit stands first because it also breaks the shield, which must happen whether or
    // not the settings exist. The penalty uses the rocket's position for both the score text and
    // the explosion.
    if (!boxjump::ShieldTakesHit() && settings) {
        boxjump::PenaliseHit(settings->jumpBoxAttribut.decreaseScoreRocket, at, BoxJumpPoolManager::OBJ_ID_BOM, at);
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
            if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX2(pool->clipBomb);
    }
    // The timer must not survive into the rocket's next use, where it would hide it too early.
    CancelInvoke("DeactiveThis");
    DeactiveThis();
}

void BoxJumpObstacle::DisableOnTap() {
    boxjump::ShowEffect(effectTouchObj.Get(), transform()->position());
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX1(pool->clipRoket);
    // A tap ends the flight as a hit does, but without touching the shield or the score.
    CancelInvoke("DeactiveThis");
    DeactiveThis();
}

void BoxJumpObstacle::DeactiveThis() {
    // Queued at most once, so that two spawns cannot receive the same rocket.
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get(); pool && !pool->obstacleRocketPool.contains(this))
        pool->obstacleRocketPool.push(this);
    gameObject()->SetActive(false);
}
