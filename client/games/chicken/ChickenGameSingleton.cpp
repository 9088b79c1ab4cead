/*
 * Loads the tuning record, turns it into downward walking velocities for chickens and bosses, and
 * runs the giant chicken as a coroutine. Start reads the record first, because OnChangeDifficult
 * and InitialGameScorePVP both draw on it. SpawnWumboChicken and EnumWumboChicken share the flag
 * _doneWumbo: the first closes it, the second opens it again on each way out of its body.
 */
#include "client/games/chicken/ChickenGameSingleton.hpp"

#include <algorithm>

#include "client/games/chicken/ChickenDefaultTuning.hpp"
#include "client/games/chicken/ChickenGameAttributJson.hpp"
#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animation.hpp"

namespace {
// The giant chicken's landing and leaving, world units.
constexpr engine::Vector3 kWumboLanding{0.0f, -3.5f, 0.0f};
constexpr float kWumboStartScale = 4.0f;
constexpr float kWumboGoneY = -9.0f;
constexpr float kShrinkRate = 15.0f;  // of the remaining difference, per second
constexpr float kLeaveRate = 5.0f;
} // namespace

void ChickenGameSingleton::Awake() {
    if (!Instance) Instance = this;
    currentDifficultParam = {};
    GameSingletonManager::Awake();
}

void ChickenGameSingleton::OnDestroy() {
    // A second object, which did not take the slot in Awake, must not empty it for the one that
    // holds it.
    if (Instance.Get() == this) Instance.Reset();
}

void ChickenGameSingleton::Start() {
    updateChicken.Clear();
    chickenAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    // Walking down the screen is negative y. Level changes replace speedChicken but leave this one
    // alone.
    speedBoss = {0.0f, -chickenAttribut.bossWalkSpeed};
    GameSingletonManager::Start();
    // Before the first enemy is switched on.
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) pool->InitialIndexPool();
}

ChickenGameAttribut ChickenGameSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<ChickenGameAttribut>(gameId, "chickenGameAttribut", ChickenDefaultTuningText(), "Chicken game");
}

void ChickenGameSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    // When the tuning has no entry for the level, the values already held stay in force.
    if (const ChickenDiffParam* param = GetLevelParam(chickenAttribut.difficultLevelParam, level)) currentDifficultParam = *param;
    // Chickens on screen keep their velocity until they next set it.
    speedChicken = {0.0f, -currentDifficultParam.chickenWalkSpeed};
}

void ChickenGameSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(chickenAttribut.baseGameAttribut);
}

void ChickenGameSingleton::SpawnWumboChicken() {
    if (!_doneWumbo) return;  // one at a time
    // Closed before the routine starts, since the routine reopens the flag itself; closing it
    // afterwards could undo an early exit.
    _doneWumbo = false;
    StartCoroutine(EnumWumboChicken());
}

engine::Routine ChickenGameSingleton::EnumWumboChicken() {
    if (!chickenWumbo) {
        _doneWumbo = true;
        co_return;
    }
    chickenWumbo->SetPosition(kWumboLanding);
    chickenWumbo->localScale = {kWumboStartScale, kWumboStartScale, 0.0f};
    chickenWumbo->gameObject()->SetActive(true);
    // Each frame closes a share of the gap to scale 1. At 0.02 s a frame the share is 0.3, so 4.0
    // becomes 3.1, then 2.47. The clamp makes a long frame land on 1 instead of overshooting, and
    // the handle is tested again after each wait because the object may be gone by then.
    while (chickenWumbo && chickenWumbo->localScale.y - 1.0f > 0.025f) {
        const float t = std::clamp(engine::Time::deltaTime() * kShrinkRate, 0.0f, 1.0f);
        const engine::Vector3 s = chickenWumbo->localScale;
        chickenWumbo->localScale = {s.x + (1.0f - s.x) * t, s.y + (1.0f - s.y) * t, 0.0f};
        co_await engine::NextFrame();
    }
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX3(clipStomp);
    // Removes the remainder of up to 0.025 that the loop leaves.
    if (chickenWumbo) chickenWumbo->localScale = {1.0f, 1.0f, 0.0f};
    if (camAnim) {
        camAnim->SetEnabled(true);
        camAnim->Play(ANIM_GEMPA);
    }
    co_await engine::WaitForSeconds(chickenAttribut.wumboChickenDuration);
    // The same easing, from y -3.5 towards -9: a 0.02 s frame covers a tenth of the 5.5 units,
    // reaching -4.05. Steps shrink with the gap, so the loop ends within 0.1 of the goal.
    while (chickenWumbo && chickenWumbo->position().y - kWumboGoneY > 0.1f) {
        const float t = std::clamp(engine::Time::deltaTime() * kLeaveRate, 0.0f, 1.0f);
        const engine::Vector3 at = chickenWumbo->position();
        _wumboPos = {at.x + (0.0f - at.x) * t, at.y + (kWumboGoneY - at.y) * t};
        chickenWumbo->SetPosition({_wumboPos.x, _wumboPos.y, at.z});
        co_await engine::NextFrame();
    }
    if (camAnim) camAnim->SetEnabled(false);
    // Also reached when the chicken vanished midway, as both loops then end, so a later call is
    // not blocked.
    _doneWumbo = true;
    if (chickenWumbo) chickenWumbo->gameObject()->SetActive(false);
}
