/*
 * Carries out a stomp in two steps: PrepareStomp puts the marker at the player and clears the hit
 * flag, then SetStomp turns the trigger area on, with wave and shake, and later off. While the
 * area is on, OnTriggerStay2D applies damage and a stun.
 */
#include "client/games/shooter/ShtWeaponStomp.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtPlayerMain.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

using namespace shootergame;

void ShtWeaponStomp::InitialStomp(float radius) {
    transform()->localScale = {radius, radius, 1.0f};
    // Detached so that they no longer follow this object when it moves.
    if (stompSign) stompSign->transform()->SetParent(nullptr);
    if (stompWave) stompWave->transform()->SetParent(nullptr);
}

void ShtWeaponStomp::PrepareStomp() {
    _isHit = false;
    if (stompCollider) stompCollider->SetEnabled(false);
    if (stompSign) {
        const engine::Vector2 at = PlayerPosition();
        stompSign->transform()->SetPosition({at.x, at.y, 0.0f});
        stompSign->SetActive(true);
    }
}

void ShtWeaponStomp::SetStomp(bool on) {
    if (on) {
        if (stompWave) {
            // The wave starts where the marker was placed, even if the player has moved since.
            if (stompSign) stompWave->transform()->SetPosition(stompSign->transform()->position());
            stompWave->SetActive(true);
        }
        ShakeExplosion(2.0f, 3.0f, 1.0f);
        if (stompCollider) stompCollider->SetEnabled(true);
    } else {
        if (stompCollider) stompCollider->SetEnabled(false);
        if (stompSign) stompSign->SetActive(false);
    }
}

bool ShtWeaponStomp::live() const { return stompCollider && stompCollider->enabled(); }

void ShtWeaponStomp::OnTriggerStay2D(physics::Collider2D* other) {
    if (_isHit || !live() || !HasTag(other, TAG_PLAYER)) return;
    ShtSingleton* game = Game();
    ShtPlayerMain* player = Player();
    if (!game || !player) return;
    // Contact is reported again while the player stays inside; only PrepareStomp opens the way for
    // another hit.
    _isHit = true;
    HurtPlayer(ScaledDamage(game->shooterAttribut.enemyBossBomerang.stompDamage));
    player->GiveStunEffect(game->shooterAttribut.obstacleAttribut.electricStunDuration, 0);
}
