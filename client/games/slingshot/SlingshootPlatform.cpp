/*
 * Manages a reusable platform from its placement, through play, to being cleared or frozen.
 * SpawnPlatform resets the parts and chooses what stands on it; ClearPlatform ends play once and
 * asks the pool for the next platform; freezing goes through ClearPlatform and then notifies the
 * monsters and obstacles. `_isClearPlatform` guards these paths, so a placement is cleared no more
 * than once. JoinParts has to fill the lists before they are run.
 */
#include "client/games/slingshot/SlingshootPlatform.hpp"

#include "client/games/slingshot/SlingshootMonsBoss.hpp"
#include "client/games/slingshot/SlingshootObstacle.hpp"
#include "client/games/slingshot/SlingshootPlatformDetector.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
/// A roll from 1 to 100 passes when at most `percent`.
bool RollPasses(int percent) { return engine::Random::Range(1, 101) <= percent; }

/// One child of `holder`, chosen uniformly at random, switched on.
void ShowRandomChild(engine::GameObject* holder) {
    if (!holder) return;
    const int count = holder->transform()->childCount();
    if (count <= 0) return;
    // With three children the index is 0, 1 or 2. Children already on are not switched off here;
    // monsters and obstacles do that themselves when disabled.
    holder->transform()->GetChild(engine::Random::Range(0, count))->gameObject()->SetActive(true);
}

void Tag(const engine::Handle<SlingshootPlatformDetector>& part, const char* tag) {
    if (part) part->gameObject()->tag = tag;
}
} // namespace

// These names must match the strings given to Invoke in ClearPlatform.
SlingshootPlatform::SlingshootPlatform() {
    DefineInvokable("DeactiveRoof", [this] { DeactiveRoof(); });
    DefineInvokable("NonactiveObstacle", [this] { NonactiveObstacle(); });
}

void SlingshootPlatform::JoinParts() {
    if (bossMonster) bossMonster->JoinPlatform();
    // Passing `true` includes inactive children, which matters because monsters are off until one
    // is chosen.
    if (monsterParent)
        for (SlingshootMonster* monster : monsterParent->GetComponentsInChildren<SlingshootMonster>(true)) monster->JoinPlatform();
    if (obstacleParent)
        for (SlingshootObstacle* obstacle : obstacleParent->GetComponentsInChildren<SlingshootObstacle>(true)) obstacle->JoinPlatform();
}

void SlingshootPlatform::ShowRandomMonster() {
    if (!monsterParent) return;
    // The holder may still be off from a switch to the boss, and a child would not show under an
    // inactive parent.
    monsterParent->SetActive(true);
    ShowRandomChild(monsterParent.Get());
}

void SlingshootPlatform::SpawnPlatform(float x, float y, int index) {
    // The index goes in before anything is switched on, because monsters copy it in their OnEnable
    // and use it to find this platform when hit.
    platformIndex = index;
    for (const auto* part : {&roof, &wallLeft, &wallRight})
        if (*part) (*part)->platformIndex = index;
    // DeactiveRoof retagged these parts after the last clear. Monsters recognise floor and walls
    // by tag, so without this they would neither hop again nor turn.
    gameObject()->tag = CONSTANT_VARIABLE::TAG_GROUND;
    Tag(wallLeft, CONSTANT_VARIABLE::TAG_BOX);
    Tag(wallRight, CONSTANT_VARIABLE::TAG_BOX);
    _isClearPlatform = false;
    if (roof) roof->gameObject()->SetActive(true);
    if (theFlag) theFlag->SetActive(false);
    transform()->SetPosition({x, y, 0.0f});
    const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    if (thisSprite && pool) thisSprite->sprite = pool->platformNormal;
    gameObject()->SetActive(true);

    const GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (score && score->OnJackpotMode) {
        if (bossMonster) bossMonster->SetBoss(true);
    } else {
        ShowRandomMonster();
    }
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    // The obstacle roll is made in jackpot mode too. A probability of 30 passes on rolls 1 to 30,
    // 0 never passes and 100 always does.
    if (settings && RollPasses(settings->currentDifficultParam.probabilityObstacle)) ShowRandomChild(obstacleParent.Get());
}

void SlingshootPlatform::ClearPlatform(bool nonactiveObstacle) {
    if (_isClearPlatform) return;
    // Raised before the pool is called, so one placement asks for one next platform however many
    // contacts follow. The flag starts out true, so a platform that was never placed cannot be
    // cleared.
    _isClearPlatform = true;
    Invoke("DeactiveRoof", kRoofDelay);
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) pool->SpawnNextPlatform();
    if (nonactiveObstacle) {
        const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
        const float delay = settings ? settings->currentDifficultParam.obstacleDisableDelay : 0.0f;
        // A delay of zero, or missing settings, turns the obstacles passive at once instead of
        // through a timer.
        if (delay > 0.0f) Invoke("NonactiveObstacle", delay);
        else nonactiveAllObstacle.Invoke();
        // The bomb roll belongs to this branch, so a freeze, which passes false, never brings out
        // a bomb.
        if (settings && RollPasses(settings->currentDifficultParam.probabilityBomb) && theBomb) theBomb->SetActive(true);
    }
    if (theFlag) theFlag->SetActive(true);
}

// Clearing comes first because the freeze list makes monsters call FreezePlatform on this same
// platform; with the flag already set, those calls return instead of recursing.
void SlingshootPlatform::Freeze() {
    ClearPlatform(false);
    if (const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get(); pool && thisSprite) thisSprite->sprite = pool->platformFrezze;
    frezzeAllObject.Invoke();
}

void SlingshootPlatform::FreezePlatform(bool forceFreeze) {
    if (_isClearPlatform) return;
    // A forced freeze skips both the power-up test and the sound.
    if (forceFreeze) {
        Freeze();
        return;
    }
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    if (!settings || !settings->isLaunchAbility) return;
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) global->PlayAudioSFX1(pool->clipBeku);
    Freeze();
}

// Runs on a delay after the clear; the changes last until SpawnPlatform puts the roof and tags
// back.
void SlingshootPlatform::DeactiveRoof() {
    if (roof) roof->gameObject()->SetActive(false);
    gameObject()->tag = CONSTANT_VARIABLE::TAG_NONACTIVE;
    Tag(wallLeft, CONSTANT_VARIABLE::TAG_NONACTIVE);
    Tag(wallRight, CONSTANT_VARIABLE::TAG_NONACTIVE);
}

void SlingshootPlatform::NonactiveObstacle() { nonactiveAllObstacle.Invoke(); }

void SlingshootPlatform::SetJackpotPlatform(bool change2Bos) {
    if (!gameObject()->activeInHierarchy() || _isClearPlatform) return;
    if (change2Bos) {
        // Switching the holder off also disables the monster on it, which turns itself off, so the
        // return from the boss starts with a fresh choice.
        if (monsterParent) monsterParent->SetActive(false);
        if (bossMonster) bossMonster->SetBoss(true);
        return;
    }
    // Without an active boss there is nothing to swap back, and showing a monster here could add a
    // second one to the platform.
    if (!bossMonster || !bossMonster->gameObject()->activeSelf()) return;
    bossMonster->SetBoss(false);
    ShowRandomMonster();
}

void SlingshootPlatform::SetBrandSprite(const std::string& sprite) {
    if (!brandAds) return;
    brandAds->sprite = sprite;
    // The sprite's parent is the sign itself, switched on once there is a picture to show.
    if (engine::Transform* sign = brandAds->transform()->parent()) sign->gameObject()->SetActive(true);
}

void SlingshootPlatform::OnTriggerEnter2D(physics::Collider2D* other) {
    if (other && other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) gameObject()->SetActive(false);
}

void SlingshootPlatform::OnCollisionEnter2D(const physics::Collision2D& collision) {
    // Without the power-up this call changes nothing, so an ordinary landing leaves the platform
    // in play.
    if (collision.collider && collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) FreezePlatform(false);
}
