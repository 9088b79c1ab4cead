/*
 * Flies a pooled object along a straight course that is fixed at the spawn. SpawnObject stores the
 * course and activates the object, and OnEnable turns the course into velocity and starts the
 * lifetime timer. A touch, a tap or the timer then ends in DeactiveThis, which queues the object
 * and hides it.
 */
#include "client/games/boxjump/BoxJumpIceCream.hpp"

#include <cmath>

#include "client/games/boxjump/BoxJumpHazard.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

BoxJumpIceCream::BoxJumpIceCream() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

void BoxJumpIceCream::Start() {
    boxjump::DetachEffect(effectTouchObj.Get());
    boxjump::DetachEffect(effectContactObj.Get());
}

void BoxJumpIceCream::SpawnObject(engine::Vector2 pos, engine::Vector3 target) {
    _onContact = false;
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    // An offset, not a world point, so the position has to be set first: from (2, 5) to a target
    // at (0, 1) it is (-2, -4), which the next line turns into about -116.6 degrees.
    _target = target - transform()->position();
    transform()->localEulerAngles = {0.0f, 0.0f, std::atan2(_target.y, _target.x) * engine::Mathf::Rad2Deg};
    // Activation comes last because OnEnable reads _target to set the velocity.
    gameObject()->SetActive(true);
}

void BoxJumpIceCream::OnEnable() {
    const float speed = boxjump::ObstacleSpeed();
    if (speed <= 0.0f) return;  // never launched (the spawner refuses such a level)
    const engine::Vector3 course = boxjump::UnitCourse(_target);
    if (physics::Rigidbody2D* body = thisRbd.Get()) {
        body->SetVelocity({course.x * speed, course.y * speed});
        body->AddTorque(engine::Random::Range(0, 2) == 1 ? -kSpin : kSpin, physics::ForceMode2D::Impulse);
    }
    // The lifetime shrinks as the speed grows, so the flight covers about 16 units at any level:
    // at speed 4 it lasts 4 seconds.
    Invoke("DeactiveThis", 16.0f / speed);
}

void BoxJumpIceCream::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onContact || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER) || GameManagerPVP::IsGameOver) return;
    _onContact = true;
    boxjump::ShowEffect(effectTouchObj.Get(), transform()->position());
    if (!boxjump::ShieldTakesHit()) {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
            if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX2(pool->clipEsKrim);
        if (effectContactObj) {
            // The splash goes to x 0 at the camera's height, not to the point of contact.
            boxjump::ShowEffect(effectContactObj.Get(), {0.0f, boxjump::CameraY(), 0.0f});
            effectContactObj->localEulerAngles = {};
        }
    }
    // A timer left pending could fire after the object is reused and hide it in mid-flight.
    CancelInvoke("DeactiveThis");
    DeactiveThis();
}

void BoxJumpIceCream::DisableOnTap() {
    boxjump::ShowEffect(effectTouchObj.Get(), transform()->position());
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX1(pool->clipEsKrim);
    CancelInvoke("DeactiveThis");
    DeactiveThis();
}

void BoxJumpIceCream::DeactiveThis() {
    // The check keeps one object from being queued twice, which would hand it to two spawns at
    // once.
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get(); pool && !pool->obstacleIcePool.contains(this))
        pool->obstacleIcePool.push(this);
    gameObject()->SetActive(false);
}
