/*
 * Runs one pooled star from release to return. ActiveStar places the object and switches it on,
 * which brings OnEnable's throw and the timed change to the collectable layer. A touch by the
 * player or a tap goes through Collect, which scores and plays the sound; that path and the
 * clean-up area both end in BackToPool, which switches the star off and queues it for reuse.
 */
#include "client/games/slingshot/SlingshootStar.hpp"

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

SlingshootStar::SlingshootStar() { DefineInvokable("ChangeLayer", [this] { ChangeLayer(); }); }

void SlingshootStar::ActiveStar(float x, float y) {
    // A reused star still carries the item layer from its last flight, so the passive layer is
    // restored before it is switched on.
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) gameObject()->layer = settings->layerPassive;
    transform()->SetPosition({x, y, 0.0f});
    gameObject()->SetActive(true);
}

void SlingshootStar::OnEnable() {
    // Up to 8 sideways either way and 5 to 11 upwards, so the throw always has a rising part.
    _direction = {engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(5.0f, 11.0f)};
    const float spin = engine::Random::Range(0, 2) == 1 ? kSpinImpulse : -kSpinImpulse;
    if (thisRbd) {
        // A reused star starts still, whatever it did before.
        thisRbd->SetVelocity({});
        thisRbd->SetAngularVelocity(0.0f);
        thisRbd->AddForce(_direction, physics::ForceMode2D::Impulse);
        thisRbd->AddTorque(spin, physics::ForceMode2D::Impulse);
    }
    Invoke("ChangeLayer", kCollectDelay);
}

void SlingshootStar::ChangeLayer() {
    if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get()) gameObject()->layer = settings->layerItem;
}

void SlingshootStar::BackToPool() {
    // Two contacts can arrive for the same star, say a tap and a touch. The first switches it off,
    // and this test stops the second from queuing it twice.
    if (!gameObject()->activeSelf()) return;
    // A timer left running could make the star collectable too early in its next flight.
    CancelInvoke("ChangeLayer");
    gameObject()->SetActive(false);
    if (SlinsgshootPool* pool = SlinsgshootPool::Instance.Get()) pool->bubbleJackpotPool.push(this);
}

void SlingshootStar::Collect() {
    // Taps come here directly, so the end of the match is tested here as well as in the collision
    // handler.
    if (!gameObject()->activeSelf() || GameManagerPVP::IsGameOver) return;
    const engine::Vector3 at = transform()->position();
    if (GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get())
        if (const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get())
            score->IncreaseScore(settings->smashAttribut.jackpotBubblePoint, {at.x, at.y});
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX1(global->clipjackpotStar);
    BackToPool();
}

void SlingshootStar::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (GameManagerPVP::IsGameOver || !collision.collider) return;
    if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_PLAYER)) Collect();
    else if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) BackToPool();
}

// The clean-up area below the field is a trigger.
void SlingshootStar::OnTriggerEnter2D(physics::Collider2D* other) {
    if (other && other->CompareTag(CONSTANT_VARIABLE::TAG_NAMPAN)) BackToPool();
}

void SlingshootStar::OnPointerDown(engine::PointerEventData&) { Collect(); }
