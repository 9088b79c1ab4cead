/*
 * Launches, scores and recycles the normal and jackpot jewels. The sign and value of indexCode
 * choose both the points, read once in Awake, and the queue the jewel returns to. A flight starts
 * in SpawnJewel and ends at the first touch of tray or ground, which puts the jewel back in its
 * queue and switches it off. LaunchJewel also serves the bonus jewel.
 */
#include "client/games/catch/CatchJewelObject.hpp"

#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

void LaunchJewel(engine::GameObject& jewel, physics::Rigidbody2D* body, float x, float y) {
    // Placed before it is switched on, so it does not appear where its last flight ended.
    jewel.transform()->SetPosition({x, y, 0.0f});
    jewel.SetActive(true);
    if (CatchGamePool* pool = CatchGamePool::instance.Get()) jewel.transform()->SetParent(pool->jewelActiveParent.Get());
    if (!body) return;
    const float size = engine::Random::Range(2.0f, 7.0f);
    // The whole-number draw gives 0 or 1, so both directions are equally likely. A size of 5
    // becomes a torque impulse of 5 or -5.
    const float sign = engine::Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    body->AddTorque(size * sign, physics::ForceMode2D::Impulse);
    // The jewel templates give the body a gravity scale of 0, so without this the jewel would spin
    // in place.
    if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get())
        body->SetGravityScale(settings->catchAttribut.jewelGravity);
}

void CatchJewelObject::Awake() {
    if (auto* renderer = GetComponent<render::SpriteRenderer>()) _thisSprite = renderer->sprite;
    const CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    if (!settings) return;
    const CatchGameAttribut& tuning = settings->catchAttribut;
    // The tuning has to be loaded by now, because the points are not read again. A kind beyond the
    // tuning's list keeps 0 points.
    if (indexCode < 0) _scoreAdd = tuning.jewelJackpotAttribut.scoreAdd;
    else if (static_cast<size_t>(indexCode) < tuning.jewelNormalAttribut.size())
        _scoreAdd = tuning.jewelNormalAttribut[static_cast<size_t>(indexCode)].scoreAdd;
}

void CatchJewelObject::SpawnJewel(float x, float y) {
    _isCatched = false;
    LaunchJewel(*gameObject(), rbd2d.Get(), x, y);
}

void CatchJewelObject::EnqueueToPool() {
    CatchGamePool* pool = CatchGamePool::instance.Get();
    if (!pool) return;
    // A negative code means the jackpot queue; otherwise the code is the index of the queue, and
    // one out of range is not queued.
    if (indexCode < 0) pool->jewelJackpotPool.push(this);
    else if (static_cast<size_t>(indexCode) < pool->jewelNormaPool.size())
        pool->jewelNormaPool[static_cast<size_t>(indexCode)].push(this);
}

void CatchJewelObject::BackToPool() {
    EnqueueToPool();
    // Further touches are ignored from here until the next SpawnJewel, which keeps the jewel from
    // entering its queue twice.
    _isCatched = true;
    if (CatchGamePool* pool = CatchGamePool::instance.Get()) transform()->SetParent(pool->jewelDefaultParent.Get());
    gameObject()->SetActive(false);
}

void CatchJewelObject::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_isCatched || !other) return;
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) {
        // After the end a jewel scores nothing: it falls through the tray.
        if (GameManagerPVP::IsGameOver) return;
        // Taken before BackToPool moves the jewel to another parent, so the score shows where the
        // catch happened.
        const engine::Vector3 at = transform()->position();
        if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get()) score->IncreaseScore(_scoreAdd, {at.x, at.y});
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
            if (CatchGamePool* pool = CatchGamePool::instance.Get()) global->PlayAudioSFX1(pool->clipBerhasil);
        if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get()) settings->SetNormalJewelSpriteNampan(_thisSprite);
        BackToPool();
    } else if (other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) {
        // A missed jewel costs nothing here, unlike the bonus jewel, which breaks the combo.
        BackToPool();
    }
}
