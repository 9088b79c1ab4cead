#pragma once
// The shooter's enemies, bosses, their projectiles and the traps, built in
// code and registered in the template catalogue under their keys, with the
// frame animations and the boss animations that call the bosses' methods at
// their marked times.
#include "client/games/shooter/ShooterTemplates.hpp"

namespace engine {
class GameObject;
}
class ShtSingleton;

namespace shootergame {

inline constexpr const char* KEY_ENEMY_MELEE = "prfShooter_enemyMelee";
inline constexpr const char* KEY_ENEMY_RANGE = "prfShooter_enemyRange";
inline constexpr const char* KEY_ENEMY_BOMBER = "prfShooter_enemyBomber";
inline constexpr const char* KEY_ENEMY_CHEST = "prfShooter_enemyChest";
inline constexpr const char* KEY_BOSS_LASER = "prfShooter_bossLaser";
inline constexpr const char* KEY_BOSS_BOMERANG = "prfShooter_bossBomerang";
inline constexpr const char* KEY_OBSTACLE_TNT = "prfShooter_obstacleTNT";
inline constexpr const char* KEY_OBSTACLE_ELECTRIC = "prfShooter_obstacleElectric";
inline constexpr const char* KEY_BULLET_ENEMY = "prfShooter_bulletEnemy";
inline constexpr const char* KEY_BULLET_BOMB = "prfShooter_bulletBomb";
inline constexpr const char* KEY_METEOR = "prfShooter_meteor";

/// The boomerang boss's special boomerang bursts into this many children (72 degrees apart).
inline constexpr int kSpecialBomerangChildren = 5;

/// The real enemy, boss and trap templates.
EnemyTemplates DefaultEnemyTemplates();
/// `chosen` with every empty kind filled from the real templates.
EnemyTemplates WithDefaultEnemies(const EnemyTemplates& chosen);

engine::Prefab EnemyBulletTemplate();
engine::Prefab BombTemplate();
engine::Prefab MeteorTemplate();

/// The scene's side of the enemies and traps: the enemy projectiles, the
/// frame animations, the sounds, the white flash under `camera`, the spike
/// floors under spikeParent, the line-of-fire mask and the enemy layers.
void BuildShooterEnemyContent(ShtSingleton& settings, engine::GameObject& camera);

/// Registers the templates and the frame animations in the catalogues.
void RegisterShooterEnemyTemplates();

} // namespace shootergame
