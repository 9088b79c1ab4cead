/*
 * Turns lasting contact between an enemy's trigger area and the player into spaced hits, each
 * dealing scaled damage and playing a sound.
 */
#include "client/games/shooter/ShtWeaponMelee.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"

using namespace shootergame;

void ShtWeaponMelee::OnTriggerStay2D(physics::Collider2D* other) {
    ShtSingleton* game = Game();
    if (!game || !HasTag(other, TAG_PLAYER)) return;
    const MonsterShootMelee& melee = game->shooterAttribut.enemyMelee;
    if (hitTimer < melee.aspd) return;
    // Only an actual hit restarts the wait.
    hitTimer = 0.0f;
    HurtPlayer(ScaledDamage(melee.damage));
    ShtSingleton::PlaySfx(3, game->clipObstacleDuri);
}
