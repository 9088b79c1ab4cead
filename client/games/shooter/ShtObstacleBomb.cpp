/*
 * Runs a bomb through waiting, armed and exploding phases. Enabling it shows the sign and
 * schedules ActiveThis, which arms it; a touch then swaps the touch trigger for the blast trigger
 * and starts Blast, which finally hands the object back to the game's queue. Both triggers report
 * to the same callback, and _stayMode tells it whether to look for a touch or deal damage.
 */
#include "client/games/shooter/ShtObstacleBomb.hpp"

#include "client/games/shooter/ShtCharacterManager.hpp"
#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/CameraFlasher.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace shootergame;

namespace {
constexpr const char* kActive = "ActiveThis";

bool SetsOff(const physics::Collider2D* other) {
    // The enemy tag is not in this list: enemies are hurt by the blast but do not set it off.
    return HasTag(other, TAG_PLAYER) || HasTag(other, TAG_BAJU) || HasTag(other, TAG_EMAK) || HasTag(other, TAG_NAMPAN);
}
} // namespace

void ShtObstacleBomb::Awake() {
    DefineInvokable(kActive, [this] { ActiveThis(); });
    // The explosion gets a parent outside the bomb, so switching the bomb off does not cut it
    // short.
    if (ShtSingleton* game = Game(); game && objExplode && game->bulletTransform) objExplode->transform()->SetParent(game->bulletTransform.Get());
}

void ShtObstacleBomb::OnEnable() {
    if (objSign) objSign->SetActive(true);
    // Starts as true to ignore touches while the sign is shown; ActiveThis clears it.
    _onHit = true;
    _stayMode = true;
    if (thisSprite) thisSprite->SetEnabled(false);
    if (explodeCollider) explodeCollider->SetEnabled(false);
    if (stayCollider) stayCollider->SetEnabled(true);
    // A call left from an earlier showing would arm the reused bomb too soon.
    CancelInvoke(kActive);
    Invoke(kActive, kArmSeconds);
}

void ShtObstacleBomb::ActiveThis() {
    if (thisSprite) thisSprite->SetEnabled(true);
    if (objSign) objSign->SetActive(false);
    _onHit = false;
}

void ShtObstacleBomb::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_stayMode) {
        // Only the touch trigger is on while it waits.
        if (_onHit || !SetsOff(other)) return;
        if (objExplode) {
            objExplode->transform()->SetPosition(transform()->position());
            objExplode->SetActive(true);
        }
        // Changed before the blast trigger is enabled, so that what the trigger reports goes to
        // the damage part below.
        _stayMode = false;
        if (stayCollider) stayCollider->SetEnabled(false);
        if (explodeCollider) explodeCollider->SetEnabled(true);
        if (thisSprite) thisSprite->SetEnabled(false);
        StartCoroutine(Blast());
        return;
    }
    // Ignores contacts reported after Blast has closed the damage window.
    if (!explodeCollider || !explodeCollider->enabled()) return;
    if (!HasTag(other, TAG_PLAYER) && !HasTag(other, TAG_ENEMY)) return;
    ShtSingleton* game = Game();
    // The character may sit on a parent of the collider's object. Player and enemies lose the same
    // tntDamage, not scaled by difficulty.
    if (auto* character = other->GetComponentInParent<ShtCharacterManager>(); character && game)
        character->UpdateHealth(-game->shooterAttribut.obstacleAttribut.tntDamage);
}

engine::Routine ShtObstacleBomb::Blast() {
    ShtSingleton* game = Game();
    if (game) {
        if (game->cameraFlashWhite) game->cameraFlashWhite->StartFade(FADE_TYPE::FADE_OUT, engine::Color{1.0f, 1.0f, 1.0f, 0.55f}, 1.0f);
        ShtSingleton::PlaySfx(2, game->clipObstacleTNT);
    }
    ShakeExplosion(2.0f, 3.0f, 1.0f);
    // Damage is possible only during this first wait; the second keeps the object in use a little
    // longer before it can be queued.
    co_await engine::WaitForSeconds(kBlastSeconds);
    if (explodeCollider) explodeCollider->SetEnabled(false);
    co_await engine::WaitForSeconds(kBurnSeconds);
    // Hidden before it is queued: a loop that takes it straight out again must find it ready.
    engine::GameObject* self = gameObject();
    self->SetActive(false);
    // The game is looked up again because it may have gone away during the waits.
    if (ShtSingleton* owner = Game()) owner->EnqueueObstacle(SHT_OBSTACLE::TNT, self);
}
