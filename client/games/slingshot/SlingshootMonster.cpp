/*
 * Runs the life of a monster from activation to hit, leaving movement and sprite sets to the
 * derived kinds. OnEnable resets the state, UpdateFlipBook steps the walk frames, and
 * OnContactPlayer ends the activation. A hit may start here or arrive through the platform's
 * freeze list, and `_onContactPlayer` makes both routes count once. The platform is looked up in
 * the pool by the index taken at activation.
 */
#include "client/games/slingshot/SlingshootMonster.hpp"

#include "client/assets/MatchIdentity.hpp"
#include "client/games/slingshot/SlingshootPlatform.hpp"
#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

// Invoke finds the method by this name, so the string must match the one used in OnContactPlayer.
SlingshootMonster::SlingshootMonster() { DefineInvokable("ChangeLayer", [this] { ChangeLayer(); }); }

void SlingshootMonster::Awake() { _taskTrigger = GetComponent<GameTaskTriggerEvent>(); }

void SlingshootMonster::Start() { JoinPlatform(); }

void SlingshootMonster::JoinPlatform() {
    if (_joinedPlatform || !platformParent) return;
    _joinedPlatform = true;
    // The list holds a handle that is tested on each run, not a bare pointer to the monster.
    engine::Handle<SlingshootMonster> self(this);
    platformParent->frezzeAllObject.Add([self] {
        if (self) self->OnContactPlayer();
    });
}

void SlingshootMonster::OnEnable() {
    _crrIdxSprite = 0;
    _crrDelaySprite = 0.0f;
    // SpawnPlatform sets the platform's index before switching it on, so the value read here is
    // the current one.
    _platformIndex = platformParent ? platformParent->platformIndex : 0;
    _onContactPlayer = false;
    transform()->localEulerAngles = {};
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) gameObject()->layer = settings->layerEnemy;
}

void SlingshootMonster::OnDisable() {
    // A layer change still pending from a hit must not reach the next activation, or a fresh
    // monster would turn passive.
    CancelInvoke();
    gameObject()->SetActive(false);
}

void SlingshootMonster::OnContactPlayer() {
    if (_onContactPlayer || !gameObject()->activeInHierarchy()) return;
    // Set before the platform is touched: freezing it runs the freeze list, which calls this
    // method again on the same monster, and that nested call must return at once.
    _onContactPlayer = true;
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    if (pool && _platformIndex >= 0 && _platformIndex < SlinsgshootPool::platformSize)
        if (SlingshootPlatform* platform = pool->thePlatforms[static_cast<size_t>(_platformIndex)].Get()) {
            if (settings && settings->isLaunchAbility) platform->FreezePlatform(false);
            else platform->ClearPlatform(true);
        }
    if (pool)
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX2(pool->clipDamage);
    if (TemporaryData::useEffectGameScore && pool) {
        const engine::Vector3 at = transform()->position();
        pool->SpawnObjectPool(at.x, at.y, SlinsgshootPool::OBJ_ID_HIT_EFFECT);
    }
    Invoke("ChangeLayer", kPassiveDelay);
    if (_taskTrigger) _taskTrigger->TriggerGoal(1);
    FrezzeMonster();
}

void SlingshootMonster::ChangeLayer() {
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) gameObject()->layer = settings->layerPassive;
}

void SlingshootMonster::TakeSpriteSize() {
    const MatchIdentity* set = SpriteSet();
    _spriteSize = set ? set->WalkFrameCount() : 0;
}

void SlingshootMonster::ClearPicture() {
    // The set is asked directly because `_spriteSize` is not filled in until TakeSpriteSize has
    // run.
    const MatchIdentity* set = SpriteSet();
    if (thisSprite && set && set->WalkFrameCount() > 0) thisSprite->sprite.clear();
}

void SlingshootMonster::UpdateFlipBook() {
    if (_onContactPlayer) return;
    _crrDelaySprite += engine::Time::deltaTime();
    if (_crrDelaySprite < kFrameSeconds) return;
    // The surplus time is dropped, so a slow 0.25 s update advances one frame, not two.
    _crrDelaySprite = 0.0f;
    // A set without walk frames is reported at the start; the monster keeps its look.
    const MatchIdentity* set = SpriteSet();
    if (!set || _spriteSize <= 0) return;
    if (const content::SpriteRef* walk = set->WalkFrame(_crrIdxSprite); walk && thisSprite) thisSprite->sprite = walk->key;
    // With four frames the index runs 0, 1, 2, 3 and back to 0.
    _crrIdxSprite = (_crrIdxSprite + 1) % _spriteSize;
}

// A kind without a set or a death sprite keeps the picture it has.
void SlingshootMonster::ShowHitLook() {
    const MatchIdentity* set = SpriteSet();
    if (const content::SpriteRef* hit = set ? set->DeathSprite() : nullptr; hit && thisSprite) thisSprite->sprite = hit->key;
}
