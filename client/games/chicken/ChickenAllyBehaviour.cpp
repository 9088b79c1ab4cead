/*
 * Handles the two ways an ally chicken leaves play: a tap, which costs points and shows the death
 * mark, and the ground, which does neither. Both switch the chicken off and push it back into the
 * ally pool. They share the _onTouched flag, which Launch clears at the next spawn, so whichever
 * comes first shuts out the other.
 */
#include "client/games/chicken/ChickenAllyBehaviour.hpp"

#include "client/games/chicken/ChickenGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

const MatchIdentity* ChickenAllyBehaviour::Look() const {
    const ChickenGamePool* pool = ChickenGamePool::Instance.Get();
    return pool ? pool->chickenAllyAsset.get() : nullptr;
}

void ChickenAllyBehaviour::Start() {
    // The mark stays after the chicken goes: it lives under the settings object.
    if (ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get(); settings && deathObj)
        deathObj->SetParent(settings->transform());
    const MatchIdentity* look = Look();
    // The frame count is read once and kept for the walk cycle; 0, for a missing set, makes the
    // cycle leave the sprite alone.
    _spriteWalkSize = look ? look->WalkFrameCount() : 0;
}

void ChickenAllyBehaviour::SetVelocity(float x, float y, int lane) { Launch(x, y, lane); }

void ChickenAllyBehaviour::BackToPool() {
    if (ChickenGamePool* pool = ChickenGamePool::Instance.Get()) pool->chickenAllyPool.push(this);
}

void ChickenAllyBehaviour::TouchAction() {
    if (_onTouched || GameManagerPVP::IsGameOver) return;
    // Set before anything else happens, so that a second tap or a ground contact can't charge the
    // penalty again or push the chicken into the pool twice.
    _onTouched = true;
    if (rbd) rbd->SetVelocity({0.0f, 0.0f});
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get(); global && settings) global->PlayAudioSFX1(settings->clipAlly);
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get(); score && settings)
        score->DecreaseScore(settings->chickenAttribut.scoreDecreaseAlly, HeldPosition(), true);
    ShowDeath(Look());
    if (settings) settings->SpawnWumboChicken();
    gameObject()->SetActive(false);
    BackToPool();
}

void ChickenAllyBehaviour::OnTriggerEnter2D(physics::Collider2D* other) {
    // Allies meet only the ground: the destroyer and the roller pass them by.
    if (_onTouched || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) return;
    _onTouched = true;
    TakeOut();
    BackToPool();
}
