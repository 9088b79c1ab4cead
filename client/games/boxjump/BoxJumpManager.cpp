/*
 * Runs the box-jump match on top of the shared match flow. EnumInitialGame binds the input reader,
 * sets the clock, places the first building and box and then opens play; from there PlayStep
 * drives input, branches and difficulty. The shield state is shared with the hazards through the
 * static OnBreakShield hook and AbilityManager::IsActiveAbility.
 */
#include "client/games/boxjump/BoxJumpManager.hpp"

#include "client/games/boxjump/BoxJumpCharacter.hpp"
#include "client/games/boxjump/BoxJumpDahan.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/Animator.hpp"

namespace {
constexpr engine::Vector2 kFirstBuildingBase{0.0f, -0.9f};
}

void BoxJumpManager::Start() {
    engine::Handle<BoxJumpManager> self(this);
    // The hook is static and can outlive this manager, so it captures a handle and tests it
    // instead of holding a bare pointer.
    OnBreakShield = [self] {
        if (self) self->DeactiveShield();
    };
    GameManagerPVP::Start();
    StartMatchMaking();
}

void BoxJumpManager::PlayStep(bool) {
    // Input is read before the settings check, so it works without the settings object, while the
    // branches and the difficulty need it.
    if (_inputDelegate) _inputDelegate();
    BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    if (!settings) return;
    if (settings->dahanManager && settings->cameraTransform)
        settings->dahanManager->UpdateDahan(settings->cameraTransform->position().y);
    if (settings->difficultManager) settings->difficultManager->UpdateTimer();
}

void BoxJumpManager::Update() { UpdateMatchState(kNoHoldAfterJackpot); }

void BoxJumpManager::OnJackpotEnter() {
    if (objGlowAvatar) objGlowAvatar->SetActive(true);
}

void BoxJumpManager::OnJackpotExit() {
    if (objGlowAvatar) objGlowAvatar->SetActive(false);
}

void BoxJumpManager::BrandOnGameEvent(engine::GameObject* brandContent) {
    const BrandPlacementContent* current = DataCenter::newBrandPlacements.currentBrandContent();
    if (!brandContent || !current) return;
    // For a brandID of "abc" the path is "additionalResources/abc/character". If the object, its
    // animator or the character is not found, the character keeps its current animations.
    engine::Transform* found = brandContent->transform()->Find("additionalResources/" + current->brandID + "/character");
    auto* skin = found ? found->gameObject()->GetComponent<render::Animator>() : nullptr;
    auto* character = engine::GameObject::FindObjectOfType<BoxJumpCharacter>();
    if (skin && character && character->animator()) character->animator()->SetController(skin->runtimeAnimatorController());
}

// Switching on only shows the shield object and leaves IsActiveAbility alone; switching off hides
// it and clears the flag that ShieldTakesHit tests.
void BoxJumpManager::SetAbility(bool isActive) {
    if (isActive) {
        if (objAbilityShield) objAbilityShield->SetActive(true);
        return;
    }
    if (objAbilityShield) objAbilityShield->SetActive(false);
    AbilityManager::IsActiveAbility = false;
}

// Reached from a hazard's hit through OnBreakShield. SetAbility(false) is the step that ends the
// protection; without it the next hit would be absorbed as well.
void BoxJumpManager::DeactiveShield() {
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) StartCoroutine(settings->EnumActiveFlash());
    if (objAbilityShield) objAbilityShield->SetActive(false);
    if (objShieldBreak) objShieldBreak->SetActive(true);
    SetAbility(false);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX1(pool->clipShield);
}

// The glow and the effects go off before the base sequence is awaited, so a match that ends during
// the jackpot does not keep glowing through it.
engine::Routine BoxJumpManager::EndGameEvent() {
    if (objGlowAvatar) objGlowAvatar->SetActive(false);
    if (BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get()) settings->DisableEffect();
    co_await GameManagerPVP::EndGameEvent();
}

engine::Routine BoxJumpManager::EnumInitialGame() {
    if (auto* character = engine::GameObject::FindObjectOfType<BoxJumpCharacter>()) {
        // The client counts as the device build: the touch reader, which the
        // desktop's mouse reaches as touch 0.
        engine::Handle<BoxJumpCharacter> reader(character);
        // The handle is tested at each call, so a destroyed character turns the reader into a
        // no-op.
        _inputDelegate = [reader] {
            if (reader) reader->TouchDetect();
        };
    }
    co_await GameManagerPVP::EnumInitialGame();
    const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    SetTimeDuration(settings ? settings->jumpBoxAttribut.baseGameAttribut.timeGameDuration : 0);
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) {
        pool->InitialBrandSprite();
        pool->SpawnNextBuilding(kFirstBuildingBase);
    }
    co_await engine::WaitForSeconds(1.0f);
    // The pool is looked up again because it may have gone during the one-second wait, which would
    // leave the earlier pointer dangling.
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) pool->SpawnBox(false);
    // Set last, so play opens only after the building and the first box have been requested.
    gameState = GAME_STATE::ON_GAME;
}
