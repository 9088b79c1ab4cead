/*
 * Runs a pooled thunder cloud through one appearance. SpawnThunder places it and switches it on,
 * the appear clip's event moves it to PREPARE, Update times the wait and triggers the strike, and
 * the strike clip's events show the bolt and then switch the cloud off. Switching off is what
 * returns it to the pool, through OnDisable.
 */
#include "client/games/catch/CatchThunderObject.hpp"

#include "client/games/catch/CatchGamePool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Animator.hpp"

using CLOUD_STATE = CatchGameSingleton::CLOUD_STATE;

// Defined at creation rather than on waking: a pooled cloud wakes in play.
CatchThunderObject::CatchThunderObject() {
    // The strings are the names the clips' events call, so they must keep this exact spelling even
    // if a method is renamed.
    DefineInvokable("change2Prepare", [this] { change2Prepare(); });
    DefineInvokable("onStrikeThunder", [this] { onStrikeThunder(); });
    DefineInvokable("onDisapearThunder", [this] { onDisapearThunder(); });
}

void CatchThunderObject::SpawnThunder(float x, float y) {
    if (!_thisTransform) _thisTransform = transform();
    _thisTransform->SetPosition({x, y, 0.0f});
    if (objPetir) objPetir->SetActive(false);
    if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get()) settings->catchAnalytic.THD += 1;
    gameObject()->SetActive(true);
}

void CatchThunderObject::change2Prepare() { cloudState = CLOUD_STATE::PREPARE; }

void CatchThunderObject::onStrikeThunder() {
    if (objPetir) objPetir->SetActive(true);
}

void CatchThunderObject::onDisapearThunder() {
    _isStunned = false;
    gameObject()->SetActive(false);
}

void CatchThunderObject::Update() {
    if (cloudState != CLOUD_STATE::PREPARE) return;
    CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    if (!settings) return;
    _crrTimeDelay += engine::Time::deltaTime();
    // With a duration of 2 seconds and steps of 0.5, the strike starts on the fourth step.
    if (_crrTimeDelay < settings->currentDifficultParam.thunderDuration) return;
    _crrTimeDelay = 0.0f;
    if (petirAnime) petirAnime->SetTrigger(settings->petirHashAnim);
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (CatchGamePool* pool = CatchGamePool::instance.Get()) global->PlayAudioSFX1(pool->clipPetir);
    // Leaving PREPARE keeps Update from triggering a second strike before change2Prepare is called
    // again.
    cloudState = CLOUD_STATE::APPEAR;
}

void CatchThunderObject::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_isStunned || !other || !other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) return;
    _isStunned = true;
    if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get()) settings->GiveStunEffect();
}

void CatchThunderObject::OnDisable() {
    if (gameObject()->isDestroyPending()) return;
    if (gameObject()->activeSelf()) {
        // Switched off through its parent: start the next appearance afresh.
        _crrTimeDelay = 0.0f;
        cloudState = CLOUD_STATE::APPEAR;
        // A trigger not yet consumed stays set, and would start the strike too early in the next
        // appearance.
        if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get(); settings && petirAnime)
            petirAnime->ResetTrigger(settings->petirHashAnim);
        gameObject()->SetActive(false);
        transform()->SetPosition({100.0f, 100.0f, 0.0f});
    }
    // The cloud's one return to the pool: the queue doesn't check for duplicates, so a second push
    // elsewhere would hand out the same cloud twice.
    if (CatchGamePool* pool = CatchGamePool::instance.Get()) pool->thunderPool.push(this);
}
