/*
 * A trap that runs through a fixed cycle: shown with its warning sign, armed by a delayed call,
 * sprung by the player, then hidden and queued again. OnEnable starts the cycle, and _spawnFlag
 * tells a fresh showing from a mere return to the screen. _onHit blocks the trigger until
 * ActiveThis lowers it. The trigger handler reads damage and stun time from the shared tuning and
 * hands the object back through EnqueueObstacle.
 */
#include "client/games/shooter/ShtObstacleElectric.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace shootergame;

namespace {
constexpr const char* kActive = "ActiveThis";
} // namespace

void ShtObstacleElectric::Awake() {
    DefineInvokable(kActive, [this] { ActiveThis(); });
    RunOnlyOnScreen(screenSprite.Get(), this);
    ShtSingleton* game = Game();
    // Moved out from under the trap, so the effect stays visible when the trap hides itself in the
    // same call that shows it.
    if (game && objExplode && game->bulletTransform) objExplode->transform()->SetParent(game->bulletTransform.Get());
}

void ShtObstacleElectric::Start() {
    ShtSingleton* game = Game();
    _anim.Play(game ? game->obstacleElectricSprites.get() : nullptr, 0, thisSprite.Get());
}

void ShtObstacleElectric::OnEnable() {
    // Also called when it comes back on screen: only a fresh showing arms it.
    if (_spawnFlag) return;
    _spawnFlag = true;
    if (objSign) objSign->SetActive(true);
    _onHit = true;
    if (thisSprite) thisSprite->SetEnabled(false);
    CancelInvoke(kActive);
    Invoke(kActive, kArmSeconds);
}

void ShtObstacleElectric::ActiveThis() {
    if (objSign) objSign->SetActive(false);
    if (thisSprite) thisSprite->SetEnabled(true);
    _onHit = false;
}

void ShtObstacleElectric::Update() { _anim.Advance(engine::Time::deltaTime()); }

void ShtObstacleElectric::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onHit || !HasTag(other, TAG_PLAYER)) return;
    ShtSingleton* game = Game();
    ShtPlayerMain* player = Player();
    if (!game || !player) return;
    // Lowered before the trap goes back: OnEnable returns early while it is set, so the next
    // showing would never arm.
    _spawnFlag = false;
    _onHit = true;
    if (objExplode) {
        objExplode->transform()->SetPosition(transform()->position());
        objExplode->SetActive(true);
    }
    const MonsterShootObstacle& traps = game->shooterAttribut.obstacleAttribut;
    player->UpdateHealth(-traps.electricDamage);
    player->GiveStunEffect(traps.electricStunDuration, 1);
    ShtSingleton::PlaySfx(2, game->clipObstacleElectric);
    // Hidden before it is queued: a loop that takes it straight out again must find it ready.
    engine::GameObject* self = gameObject();
    self->SetActive(false);
    game->EnqueueObstacle(SHT_OBSTACLE::ELECTRIC, self);
}
