/*
 * Loads the jewel-catch tuning at start, keeps the values of the current difficulty level, and
 * runs the thunder strike on the tray. Start fills the settings first and then lets the base class
 * start. A strike goes through GiveStunEffect, which takes points and raises two flags, and then
 * StunRoutine, which lowers them again in two stages: first the stun, later the immunity. While
 * either flag is up, further strikes are ignored. Caught jewels are shown by writing their sprites
 * into the tray slots in turn.
 */
#include "client/games/catch/CatchGameSingleton.hpp"

#include "client/games/catch/CatchDefaultTuning.hpp"
#include "client/games/catch/CatchGameAttributJson.hpp"
#include "client/games/catch/CatchGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Animation.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

// Length of one blink step in seconds. LoadSettings uses it both as the wait between steps and as
// the divisor for their number, so the immunity keeps its length if this value changes.
CatchGameSingleton::CatchGameSingleton() : _animSetrumSpeed(0.1f) {}

void CatchGameSingleton::Awake() {
    if (!Instance) Instance = this;
    GameSingletonManager::Awake();
}

void CatchGameSingleton::OnDestroy() {
    // Only the registered object clears the handle; the end of a second one leaves the first
    // registered.
    if (Instance.Get() == this) Instance.Reset();
}

void CatchGameSingleton::Start() {
    LoadSettings();
    GameSingletonManager::Start();
}

CatchGameAttribut CatchGameSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<CatchGameAttribut>(gameId, "catchGameAttribut", CatchDefaultTuningText(), "Jewel catch");
}

void CatchGameSingleton::LoadSettings() {
    catchAnalytic.THD = 0;
    petirHashAnim = render::Animator::StringToHash(TRIGGER_NEXT);
    _nampanJewelIdx = 0;
    onStun = false;
    _onKebal = false;
    _kebalColor = engine::Color::white();
    _sizeSpriteJewelNampan = static_cast<int>(perhiasanImage.size());
    _waitSetrumImage = engine::WaitForSeconds(_animSetrumSpeed);
    catchAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    // The step count needs the tuning, so it comes after LoadTuning. An immunity of 2 s at 0.1 s a
    // step gives 20 steps.
    _kebalCounterMax = KebalSteps(catchAttribut.kebalDuration, _animSetrumSpeed);
}

int CatchGameSingleton::KebalSteps(float kebalDuration, float stepSeconds) {
    const float steps = kebalDuration / stepSeconds;
    // Rounding keeps a quotient that lands just under a whole number from losing a step, as a
    // plain cast would.
    return engine::Mathf::RoundToInt(steps);
}

void CatchGameSingleton::OnChangeDifficult() {
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    // With no entry for the level the previous values stay in force.
    if (const FoodCatchParam* param = GetLevelParam(catchAttribut.difficultLevelParam, level))
        currentDifficultParam = *param;
}

void CatchGameSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(catchAttribut.baseGameAttribut);
}

void CatchGameSingleton::GiveStunEffect() {
    // After the end nothing changes the score or the missions.
    if (onStun || _onKebal || GameManagerPVP::IsGameOver) return;
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) {
        const engine::Vector3 at = nampanTransform ? nampanTransform->position() : engine::Vector3{};
        score->DecreaseScore(catchAttribut.scoreDecrease, {at.x, at.y}, true);
    }
    GameTaskTriggerEventTimer::IsResetProgress = true;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (CatchGamePool* pool = CatchGamePool::instance.Get()) global->PlayAudioSFX1(pool->clipKesamber);
    if (animeGetar) {
        animeGetar->SetEnabled(true);
        animeGetar->Play(ANIM_SHAKE);
    }
    // Both flags go up before the routine starts, so a second bolt in the same frame is already
    // refused above.
    onStun = true;
    _onKebal = true;
    StartCoroutine(StunRoutine());
}

engine::Routine CatchGameSingleton::StunRoutine() {
    if (jewelParentNampan) jewelParentNampan->SetActive(false);
    if (nampanColider) nampanColider->SetEnabled(false);
    if (objectElectricCharacter) objectElectricCharacter->SetActive(true);
    if (avatarImage) avatarImage->SetEnabled(false);

    // The scene may change during the wait, so each handle is tested again afterwards.
    co_await engine::WaitForSeconds(catchAttribut.stunDuration);

    if (objectElectricCharacter) objectElectricCharacter->SetActive(false);
    if (avatarImage) {
        avatarImage->SetEnabled(true);
        avatarImage->sprite = defaultAvatarSprite;
    }
    if (animeGetar) {
        animeGetar->Stop();
        animeGetar->SetEnabled(false);
    }
    if (jewelParentNampan) jewelParentNampan->SetActive(true);
    const GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    // After the end, outside the jackpot, the routine stops here with the collider still off and
    // both flags up, so the tray neither catches nor gets struck again.
    if (GameManagerPVP::IsGameOver && !(score && score->OnJackpotMode)) co_return;

    if (nampanColider) nampanColider->SetEnabled(true);
    onStun = false;
    for (int k = 1; k <= _kebalCounterMax; ++k) {
        _kebalCounter = k;
        // Odd steps are half transparent and even ones opaque: 0.5, 1.0, 0.5 and so on.
        _kebalColor.a = (k % 2 == 1) ? 0.5f : 1.0f;
        if (avatarImage) avatarImage->color = _kebalColor;
        co_await _waitSetrumImage;
    }
    // An odd number of steps ends on half transparent, so the full colour is put back.
    if (avatarImage) avatarImage->color = engine::Color::white();
    _onKebal = false;
}

void CatchGameSingleton::SetNormalJewelSpriteNampan(const std::string& sprite) {
    // An empty slot list would make the index below invalid and the modulo a division by zero.
    if (_sizeSpriteJewelNampan <= 0) return;
    if (render::SpriteRenderer* slot = perhiasanImage[static_cast<size_t>(_nampanJewelIdx)].Get()) slot->sprite = sprite;
    // With five slots the index runs 0, 1, 2, 3, 4 and back to 0, overwriting the oldest jewel.
    _nampanJewelIdx = (_nampanJewelIdx + 1) % _sizeSpriteJewelNampan;
}

void CatchGameSingleton::SetBonusJewelSpriteNampan(const std::string& sprite) {
    if (jackpotImage) jackpotImage->sprite = sprite;
}

void CatchGameSingleton::DisableCollider() {
    if (nampanColider) nampanColider->SetEnabled(false);
}
