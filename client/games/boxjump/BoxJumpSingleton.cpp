/*
 * Holds the match's tuning and the state of the stack, and turns each landing into a grade, a
 * pop-up, sounds and the next box. Start loads the tuning, and OnChangeDifficult copies the values
 * of the current level out of it for the pool manager's spawns to read. OnBoxCollisionEvent drives
 * the play: it raises the stack first and then calls SpawnBox, which takes its height from here.
 * DisableEffect and DeactiveAllMoveBox clear the field by hiding objects.
 */
#include "client/games/boxjump/BoxJumpSingleton.hpp"

#include "client/games/boxjump/BoxJumpDefaultTuning.hpp"
#include "client/games/boxjump/BoxJumpEmoji.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/JumpBoxGameAttributJson.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/GameTuningReader.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animation.hpp"

void BoxJumpSingleton::Awake() {
    if (!Instance) Instance = this;
    // Set again for each match, so the first box starts at -4.47.
    boxYPosition = kFirstBoxY;
    GameSingletonManager::Awake();
}

void BoxJumpSingleton::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void BoxJumpSingleton::Start() {
    // Loaded before the base class starts, so that whatever its start sets off already finds this
    // match's tuning.
    jumpBoxAttribut = LoadTuning(TemporaryData::eventPropertyOnScore.eventStructure.gameID);
    GameSingletonManager::Start();
}

JumpBoxGameAttribut BoxJumpSingleton::LoadTuning(const std::string& gameId) {
    return LoadGameTuning<JumpBoxGameAttribut>(gameId, "jumpBoxGameAttribut", BoxJumpDefaultTuningText(), "Box jump");
}

BoxJumpEmoji* BoxJumpSingleton::lastEmoji() const { return _emoji.Get(); }

void BoxJumpSingleton::OnChangeDifficult() {
    // Without a difficulty manager level 0 is used. If the lookup yields no entry, the values of
    // the previous level stay in force.
    const int level = difficultManager ? difficultManager->CurrentDifficultLevel() : 0;
    if (const JumpBoxGameParam* param = GetLevelParam(jumpBoxAttribut.difficultLevelParam, level))
        currentDifficultParam = *param;
}

void BoxJumpSingleton::InitialGameScorePVP() {
    GameSingletonManager::InitialGameScorePVP();
    InitialScoreFromTuning(jumpBoxAttribut.baseGameAttribut);
}

// The bounds apply to a squared distance: 0.01 is 0.1 units off and 0.15 about 0.39. Both bounds
// are inclusive, but the float 0.15 widens to slightly more than the double 0.15 and so grades
// GOOD.
JumpBoxScore BoxJumpSingleton::Grade(float distance) {
    const double d = static_cast<double>(distance);
    if (d <= kPerfectBound) return JumpBoxScore::PERFECT;
    if (d <= kCoolBound) return JumpBoxScore::COOL;
    return JumpBoxScore::GOOD;
}

void BoxJumpSingleton::OnBoxCollisionEvent(float distance, engine::Vector2 pos) {
    // After the end a landing scores nothing and brings no box.
    if (GameManagerPVP::IsGameOver) return;
    // Count and height must rise before SpawnBox below, which reads both for the next box. After
    // the first landing they are 1 and -3.72.
    stackCount += 1;
    boxYPosition += kStackStep;
    BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get();
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    _emoji = pool ? pool->SpawnScoreEmoji() : nullptr;
    BoxJumpEmoji* emoji = _emoji.Get();
    switch (Grade(distance)) {
    case JumpBoxScore::PERFECT: {
        if (emoji) emoji->ShowEmoji(JumpBoxScore::PERFECT, pos, jumpBoxAttribut.perfectScore);
        if (TemporaryData::useEffectGameScore && pool) pool->SpawnObjectPool(pos, BoxJumpPoolManager::OBJ_ID_PERFECT);
        const GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get();
        // The combo sets the second argument of the sound: 1 gives 1.0, 6 gives 1.5, and a missing
        // score keeper counts as 0 and gives 0.9.
        const int combo = keeper ? keeper->GetComboCounter() : 0;
        if (global && pool) global->PlayAudioSFX4(pool->clipPerfect, static_cast<float>(combo + 9) / 10.0f);
        break;
    }
    case JumpBoxScore::COOL:
        if (emoji) emoji->ShowEmoji(JumpBoxScore::COOL, pos, jumpBoxAttribut.coolScore);
        break;
    case JumpBoxScore::GOOD:
        if (emoji) emoji->ShowEmoji(JumpBoxScore::GOOD, pos, jumpBoxAttribut.goodScore);
        break;
    }
    if (pool) {
        // Queued again at once, not when its display ends. It joins the back of the queue, so two
        // waiting pop-ups take turns from landing to landing.
        if (emoji) pool->scoreEmojiPool.push(emoji);
        pool->SpawnBox(false);
        const engine::Vector3 at = characterTransform ? characterTransform->position() : engine::Vector3{};
        // The dust appears at the character, while the pop-up and the perfect effect use the
        // landing point `pos`.
        pool->SpawnObjectPool({at.x, at.y}, BoxJumpPoolManager::OBJ_ID_DUST);
        if (global) global->PlayAudioSFX1(pool->clipDrop);
    }
}

engine::Routine BoxJumpSingleton::EnumActiveFlash() {
    // The enabled flag doubles as the "shake running" mark, so the animation must be disabled in
    // the scene for the first shake to play.
    if (!cameraAnim || cameraAnim->enabled()) co_return;
    cameraAnim->SetEnabled(true);
    cameraAnim->Play(ANIM_SHAKE);
    co_await engine::WaitForSeconds(1.0f);
    // Tested again because the camera object may have been destroyed during the one-second wait.
    if (cameraAnim) cameraAnim->SetEnabled(false);
}

void BoxJumpSingleton::ActiveFlash() { StartCoroutine(EnumActiveFlash()); }

void BoxJumpSingleton::DisableEffect() {
    // Hiding the parent hides the hazards under it without visiting them one by one.
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get(); pool && pool->obstacleParent)
        pool->obstacleParent->gameObject()->SetActive(false);
    if (boxMoveParent) boxMoveParent->gameObject()->SetActive(false);
    if (GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get(); keeper && keeper->OnJackpotMode)
        keeper->DisableJackpotUI();
}

void BoxJumpSingleton::DeactiveAllMoveBox() {
    if (!boxMoveParent) return;
    // Detaching a child shifts the others down, so the next one is again at index 0. The count is
    // read once, before the list starts to shrink.
    for (int n = boxMoveParent->childCount(); n > 0; --n) {
        _trTemp = boxMoveParent->GetChild(0);
        _trTemp->SetParent(nullptr);
        _trTemp->gameObject()->SetActive(false);
    }
}
