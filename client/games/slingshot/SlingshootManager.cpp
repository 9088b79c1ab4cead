/*
 * Adapts the shared match flow of GameManagerPVP to the slingshot. Each play step goes out through
 * SlingshootUpdater, while the jackpot hooks start the platform switch and LateUpdate moves the
 * camera towards cameraDesPos. That target, the tuning and the difficulty manager all live in
 * SlingshootSingleton, which is looked up at each use, and the work that depends on it is skipped
 * or given a zero duration when it is absent.
 */
#include "client/games/slingshot/SlingshootManager.hpp"

#include "client/games/slingshot/SlingshootCharacter.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/match/GameDifficultManager.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animator.hpp"

namespace {
SlingshootSingleton* Settings() { return SlingshootSingleton::Instance.Get(); }
} // namespace

void SlingshootManager::Start() {
    GameManagerPVP::Start();
    // The camera's starting place is recorded before matchmaking begins; otherwise the first
    // UpdateCamera would measure its movement from the origin and shift both parallax layers by
    // the whole offset.
    if (const SlingshootSingleton* settings = Settings(); settings && settings->cameraTransform)
        _prevCamPos = settings->cameraTransform->position();
    StartMatchMaking();
}

void SlingshootManager::PlayStep(bool) {
    SlingshootSingleton* settings = Settings();
    if (!settings) return;
    // The subscribers run before the difficulty timer, so whatever the timer changes reaches them
    // on the next step.
    settings->SlingshootUpdater.Invoke();
    if (settings->difficultManager) settings->difficultManager->UpdateTimer();
}

void SlingshootManager::Update() { UpdateMatchState(kNoHoldAfterJackpot); }

void SlingshootManager::OnJackpotEnter() {
    if (SlingshootSingleton* settings = Settings()) settings->StartCoroutine(settings->EnumSwichPlatformJackpot(true));
}

void SlingshootManager::OnJackpotExit() {
    if (SlingshootSingleton* settings = Settings()) settings->StartCoroutine(settings->EnumSwichPlatformJackpot(false));
}

void SlingshootManager::LateUpdate() {
    if (gameState == GAME_STATE::ON_GAME || gameState == GAME_STATE::JACKPOT) UpdateCamera();
}

void SlingshootManager::UpdateCamera() {
    SlingshootSingleton* settings = Settings();
    engine::Transform* cam = settings ? settings->cameraTransform.Get() : nullptr;
    if (!cam) return;
    // The shared target itself is corrected, not just a local copy, so the camera is never sent
    // below height zero.
    if (settings->cameraDesPos.y < 0.0f) settings->cameraDesPos.y = 0.0f;
    // At 60 frames per second this is 2 / 60, about 3% of the remaining distance per frame. The
    // clamp makes a frame of half a second or longer land on the target instead of overshooting
    // it.
    const float t = engine::Mathf::Clamp01(kCameraFollow * engine::Time::deltaTime());
    cam->SetPosition(engine::Vector3::Lerp(cam->position(), settings->cameraDesPos, t));

    const engine::Vector3 now = cam->position();
    // The layers follow the movement really made, not the target: when the camera climbs 1 unit,
    // the city climbs 0.85 and the clouds 0.8, so they appear to sink slowly by 0.15 and 0.2.
    _camMovement = now - _prevCamPos;
    if (cityTransform) cityTransform->SetPosition(cityTransform->position() + _camMovement * kCityParallax);
    if (cloudTransform) cloudTransform->SetPosition(cloudTransform->position() + _camMovement * kCloudParallax);
    _prevCamPos = now;
    // Only a camera above the cloud object counts. At a lag of 20 units or more the object jumps
    // to the camera's x and y at depth zero; a descending camera leaves it in place.
    if (cloudObjTransform && now.y - cloudObjTransform->position().y >= kCloudObjectLag)
        cloudObjTransform->SetPosition({now.x, now.y, 0.0f});
}

engine::Routine SlingshootManager::EnumInitialGame() {
    co_await GameManagerPVP::EnumInitialGame();
    SlingshootSingleton* settings = Settings();
    SetTimeDuration(settings ? settings->smashAttribut.baseGameAttribut.timeGameDuration : 0);
    if (settings) settings->InitialBrandSprite();
    // Play opens last, once the base intro has finished and the duration and brand sprite are set.
    gameState = GAME_STATE::ON_GAME;
}

void SlingshootManager::HideAbilityVisuals() {
    if (objAbilityEffect) objAbilityEffect->SetActive(false);
    if (objAbilityFrame) objAbilityFrame->SetActive(false);
}

engine::Routine SlingshootManager::EndGameEvent() {
    // A match may end in the middle of a jackpot, so its UI and platforms are put back before the
    // base ending runs.
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get(); score && score->OnJackpotMode) {
        score->DisableJackpotUI();
        if (SlingshootSingleton* settings = Settings()) settings->StartCoroutine(settings->EnumSwichPlatformJackpot(false));
    }
    // The power-up's look goes with the match, whether or not it ran out.
    HideAbilityVisuals();
    co_await GameManagerPVP::EndGameEvent();
}

// The frame is shown for every ability, the effect only when useEffectGameScore is set. Both are
// hidden after abilityDuration, before the base routine takes over.
engine::Routine SlingshootManager::EnumAbility() {
    if (objAbilityEffect) objAbilityEffect->SetActive(TemporaryData::useEffectGameScore);
    if (objAbilityFrame) objAbilityFrame->SetActive(true);
    const SlingshootSingleton* settings = Settings();
    co_await engine::WaitForSeconds(settings ? settings->smashAttribut.baseGameAttribut.abilityDuration : 0.0f);
    HideAbilityVisuals();
    co_await GameManagerPVP::EnumAbility();
}

void SlingshootManager::BrandOnGameEvent(engine::GameObject* brandContent) {
    const BrandPlacementContent* current = DataCenter::newBrandPlacements.currentBrandContent();
    if (!brandContent || !current) return;
    // A brandID of "abc" looks up "additionalResources/abc/character". The character keeps its
    // current controller if that child, its Animator or the character itself is not found.
    engine::Transform* found = brandContent->transform()->Find("additionalResources/" + current->brandID + "/character");
    auto* skin = found ? found->gameObject()->GetComponent<render::Animator>() : nullptr;
    auto* character = engine::GameObject::FindObjectOfType<SlingshootCharacter>();
    if (skin && character) character->ReplaceAnimatorControler(skin->runtimeAnimatorController());
}
