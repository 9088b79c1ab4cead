/*
 * Flies one plane across the field and returns it to the pool's plane queue. SetVelocity launches
 * it and clears the touched flag; a tap or a border contact then sets the flag, so whichever comes
 * first settles the crossing and the other is ignored. Both ways end in BackToPool.
 */
#include "client/games/minion/MinionPlaneBehaviour.hpp"

#include <cmath>

#include "client/games/minion/MinionGamePool.hpp"
#include "client/games/minion/MinionGameSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

void MinionPlaneBehaviour::SetVelocity() {
    if (MinionGameSingleton* settings = MinionGameSingleton::Instance.Get())
        settings->GetSpeedAndPosition(settings->currentDifficultParam.planeSpeed, _speed, _spawnPosition);
    transform()->SetPosition({_spawnPosition.x, _spawnPosition.y, 0.0f});
    _onTouched = false;
    gameObject()->SetActive(true);
    if (rbd) rbd->SetVelocity(_speed);
    // The angle is measured from the positive x axis, where the template puts the nose: a speed of
    // (2, 2) gives 45 degrees and (-3, 0) gives 180. A zero speed gives 0.
    const float heading = std::atan2(_speed.y, _speed.x) * engine::Mathf::Rad2Deg;
    transform()->localEulerAngles = {0.0f, 0.0f, heading};
}

void MinionPlaneBehaviour::OnPointerDown(engine::PointerEventData&) {
    // After the end nothing changes the score, the combo or the missions.
    if (_onTouched || GameManagerPVP::IsGameOver) return;
    _onTouched = true;
    // The position is read while the plane is still in play; the penalty text and the smoke both
    // use it.
    const engine::Vector3 at = transform()->position();
    MinionGamePool* pool = MinionGamePool::Instance.Get();
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get())
        if (const MinionGameSingleton* settings = MinionGameSingleton::Instance.Get())
            score->DecreaseScore(settings->minionAttribut.planeAttribut.scorePoint, {at.x, at.y}, true);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && pool) global->PlayAudioSFX1(pool->clipExplode);
    if (pool) {
        pool->SpawnObjectPool(0.0f, 0.0f, MinionGamePool::OBJ_ID_EXPLODE);
        pool->SpawnObjectPool(at.x, at.y, MinionGamePool::OBJ_ID_SMOKE);
    }
    BackToPool();
    // A static flag, so the plane needs no handle to the mission. It is raised even when the score
    // manager or the pool is absent.
    GameTaskTriggerEventTimer::IsResetProgress = true;
}

void MinionPlaneBehaviour::OnTriggerEnter2D(physics::Collider2D* other) {
    // Planes ignore the destroyer; the border takes them back without a cost.
    if (!other || _onTouched || !other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) return;
    // Blocks a later tap from charging for a plane that has already left. The match's end isn't
    // checked here, so planes still in flight then are also taken back.
    _onTouched = true;
    BackToPool();
}

// Without a pool the plane is only switched off and joins no queue.
void MinionPlaneBehaviour::BackToPool() {
    if (MinionGamePool* pool = MinionGamePool::Instance.Get()) pool->planePool.push(this);
    gameObject()->SetActive(false);
}
