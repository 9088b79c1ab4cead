/*
 * Gives the hazards one way to read the level's speed, aim, show effects and settle a hit. It
 * keeps no state: each helper looks up the singletons it needs at the call and skips the part
 * whose object is absent. A hazard asks ShieldTakesHit first and calls PenaliseHit only when that
 * returns false.
 */
#include "client/games/boxjump/BoxJumpHazard.hpp"

#include <cmath>

#include "client/games/boxjump/BoxJumpManager.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"

namespace boxjump {

float ObstacleSpeed() {
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    return settings ? settings->currentDifficultParam.speedObstacle : 0.0f;
}

engine::Vector3 UnitCourse(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Guards the division below; otherwise (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length <= 0.00001f) return {};
    return {v.x / length, v.y / length, 0.0f};
}

void DetachEffect(engine::Transform* effect) {
    if (effect) effect->SetParent(nullptr);
}

void ShowEffect(engine::Transform* effect, engine::Vector3 at) {
    if (!effect) return;
    effect->SetPosition(at);
    effect->gameObject()->SetActive(true);
}

float CameraY() {
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    return settings && settings->cameraTransform ? settings->cameraTransform->position().y : 0.0f;
}

bool ShieldTakesHit() {
    if (!AbilityManager::IsActiveAbility) return false;
    // The hook ends in SetAbility(false), which clears IsActiveAbility, so the shield absorbs a
    // single hit.
    if (BoxJumpManager::OnBreakShield) BoxJumpManager::OnBreakShield();
    return true;
}

void PenaliseHit(int points, engine::Vector3 at, int effectId, engine::Vector3 effectAt) {
    if (GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get()) keeper->DecreaseScore(points, {at.x, at.y}, true);
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) pool->SpawnObjectPool({effectAt.x, effectAt.y}, effectId);
    // Runs on the settings object because the hazard that was hit hides itself right after this
    // call.
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) settings->StartCoroutine(settings->EnumActiveFlash());
}

} // namespace boxjump
