/*
 * Runs one bonus jewel from launch to its return to the pool. SpawnJewel makes it catchable and
 * launches it; the first touch of tray or ground then settles the outcome, pushes it back into the
 * bonus queue and switches it off. The caught flag guards the time between, so that one flight
 * ends only once.
 */
#include "client/games/catch/CatchJewelBonus.hpp"

#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/games/catch/CatchJewelObject.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

void CatchJewelBonus::Awake() {
    // The spark plays on the tray, wherever the jewel is caught.
    if (sparkEffect)
        if (CatchGameSingleton* settings = CatchGameSingleton::Instance.Get(); settings && settings->nampanTransform) {
            // Once it hangs on the tray, the spark stays visible when the jewel itself is switched
            // off.
            sparkEffect->transform()->SetParent(settings->nampanTransform.Get(), false);
            sparkEffect->transform()->localPosition = {0.0f, 0.0f, 0.0f};
        }
    if (auto* renderer = GetComponent<render::SpriteRenderer>()) _thisSprite = renderer->sprite;
}

void CatchJewelBonus::SpawnJewel(float x, float y) {
    // Cleared before the launch switches the jewel on, since a set flag makes the trigger handler
    // ignore every touch.
    _isCatched = false;
    LaunchJewel(*gameObject(), rbd2d.Get(), x, y);
}

void CatchJewelBonus::BackToPool() {
    CatchGamePool* pool = CatchGamePool::instance.Get();
    // One push per flight: a jewel queued twice could be handed out again while still falling. The
    // flag set next prevents that.
    if (pool) pool->jewelBonusPool.push(this);
    _isCatched = true;
    if (pool) transform()->SetParent(pool->jewelDefaultParent.Get());
}

void CatchJewelBonus::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_isCatched || !other) return;
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    if (other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) {
        // The flag stays clear here, so the ground below can still return the jewel to its pool.
        if (GameManagerPVP::IsGameOver) return;  // falls through: nothing scores after the end
        CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
        const engine::Vector3 at = transform()->position();
        if (score && settings) {
            score->IncreaseScore(settings->catchAttribut.jewelBonusAttribut.scoreAdd, {at.x, at.y});
            score->IncreaseCombo(1, CHANGE_TYPE::ADD);
        }
        if (settings) settings->SetBonusJewelSpriteNampan(_thisSprite);
        BackToPool();
        if (sparkEffect) sparkEffect->SetActive(true);
        gameObject()->SetActive(false);
    } else if (other->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) {
        // A miss costs the combo only while the match runs; the jewel goes back to the pool either
        // way.
        if (score && !GameManagerPVP::IsGameOver) score->BreakJackpotCombo();
        BackToPool();
        gameObject()->SetActive(false);
    }
}
