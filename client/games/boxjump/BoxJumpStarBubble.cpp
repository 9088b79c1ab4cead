/*
 * Runs one star bubble from launch to its return to the queue. SpawnBubbleStar places it, sets its
 * drift and starts a timer; a tap or that timer ends the flight through DeactiveThis. The body and
 * the timer outlast a flight, so each launch resets the body and a tap cancels the timer.
 */
#include "client/games/boxjump/BoxJumpStarBubble.hpp"

#include "client/games/boxjump/BoxJumpHazard.hpp"
#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

BoxJumpStarBubble::BoxJumpStarBubble() { DefineInvokable("DeactiveThis", [this] { DeactiveThis(); }); }

void BoxJumpStarBubble::Start() { boxjump::DetachEffect(bubbleEffect.Get()); }

void BoxJumpStarBubble::SpawnBubbleStar(engine::Vector2 pos, int direction) {
    if (thisRbd) {
        // Direction 1 starts below the camera, and a negative gravity scale makes it rise; other
        // values let it fall.
        thisRbd->SetGravityScale(direction == 1 ? -kDrift : kDrift);
        // A reused body would otherwise carry over the speed of its last flight.
        thisRbd->SetVelocity({});
    }
    transform()->SetPosition({pos.x, pos.y, 0.0f});
    gameObject()->SetActive(true);
    Invoke("DeactiveThis", kLifetime);
}

void BoxJumpStarBubble::DisableOnTap() {
    // After the end a tap scores nothing.
    if (GameManagerPVP::IsGameOver) return;
    const engine::Vector3 at = transform()->position();
    boxjump::ShowEffect(bubbleEffect.Get(), at);
    if (GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get())
        if (const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get())
            keeper->IncreaseScore(settings->jumpBoxAttribut.jackpotBubblePoint, {at.x, at.y});
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX1(global->clipjackpotStar);
    // The timer must go: left running, it could hide this bubble early in its next flight.
    CancelInvoke("DeactiveThis");
    DeactiveThis();
}

void BoxJumpStarBubble::DeactiveThis() {
    // Queued only if not already waiting, since a double entry would hand the same bubble to two
    // launches.
    if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get(); pool && !pool->jackpotBubblePool.contains(this))
        pool->jackpotBubblePool.push(this);
    gameObject()->SetActive(false);
}
