/*
 * Hurts the player at a steady pace while the trigger contact lasts, using _onHit as a cooldown
 * that the delayed ResetHit call ends.
 */
#include "client/games/shooter/ShtObstacleSpike.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace shootergame;

namespace {
constexpr const char* kStrMtdReset = "ResetHit";
} // namespace

void ShtObstacleSpike::Awake() {
    DefineInvokable(kStrMtdReset, [this] { _onHit = false; });
    RunOnlyOnScreen(thisSprite.Get(), this);
}

void ShtObstacleSpike::Start() {
    ShtSingleton* game = Game();
    _anim.Play(game ? game->obstacleSpikeSprites.get() : nullptr, 0, thisSprite.Get());
}

void ShtObstacleSpike::Update() { _anim.Advance(engine::Time::deltaTime()); }

void ShtObstacleSpike::OnTriggerStay2D(physics::Collider2D* other) {
    if (_onHit || GameManagerPVP::IsGameOver || !HasTag(other, TAG_PLAYER)) return;
    ShtSingleton* game = Game();
    if (!game) return;
    // Contact is reported again and again, so this is raised before the damage. With a
    // spikeAttSpeed of 0.5, contacts in the next half second are ignored and the first one after
    // that hurts again.
    _onHit = true;
    const MonsterShootObstacle& traps = game->shooterAttribut.obstacleAttribut;
    Invoke(kStrMtdReset, traps.spikeAttSpeed);
    HurtPlayer(traps.spikeDamage);
    ShtSingleton::PlaySfx(2, game->clipObstacleDuri);
}
