/*
 * Slides a TNT box across the field and ends it at its first contact with the player or with the
 * TAG_NAMPAN collider. Either contact asks the pool manager for the next box before this one goes
 * back to its queue. A hit on the player also costs points unless the shield takes it.
 */
#include "client/games/boxjump/BoxJumpTNT.hpp"

#include "client/games/boxjump/BoxJumpHazard.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"

void SlideToward(engine::Transform& moved, engine::Vector3 to, float speed) {
    if (GameManagerPVP::IsGameOver) return;
    // Scaled by frame time, so the speed is in units per second. The step stops at the target and
    // does not pass it.
    moved.SetPosition(engine::Vector3::MoveTowards(moved.position(), to, speed * engine::Time::deltaTime()));
}

void BoxJumpTNT::SpawnBox(engine::Vector2 pos, float speed) {
    _speed = speed;
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    // The target lies far beyond the other side at the same height: a start at x = 3.5 heads for
    // -50, one at -3.5 for 50.
    _desPos = {pos.x > 0.0f ? -50.0f : 50.0f, pos.y, 0.0f};
    _onCollision = false;
    // Under this parent the box is hidden along with the others by DisableEffect.
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) transform()->SetParent(settings->boxMoveParent.Get());
    gameObject()->SetActive(true);
}

void BoxJumpTNT::Update() { SlideToward(*transform(), _desPos, _speed); }

void BoxJumpTNT::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onCollision || !other || GameManagerPVP::IsGameOver) return;
    BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get();
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) {
        _onCollision = true;
        const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
        // The shield is asked first. If it takes the hit, penalty, sound and task reset are
        // skipped, but the next box still comes.
        if (!boxjump::ShieldTakesHit() && settings) {
            const engine::Vector3 at = transform()->position();
            boxjump::PenaliseHit(settings->jumpBoxAttribut.decreaseScoreTNT, at, BoxJumpPoolManager::OBJ_ID_BOM, at);
            if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && pool) global->PlayAudioSFX3(pool->clipBomb);
            GameTaskTriggerEventTimer::IsResetProgress = true;
        }
        // Called before BackToPool on purpose of order: this box is not yet queued, so an
        // immediate launch cannot pick it and then see it hidden below.
        if (pool) pool->SpawnBox(true);
    } else if (other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) {
        _onCollision = true;
        if (pool) pool->SpawnBox(false);
    } else {
        // Other colliders leave the flag unset, so the box slides on and can still meet the
        // player.
        return;
    }
    BackToPool();
}

void BoxJumpTNT::BackToPool() {
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) pool->boxTNTPool.push(this);
    transform()->SetParent(nullptr);
    gameObject()->SetActive(false);
}
