#pragma once
// The chicken game's templates and sprite sets, registered in the content
// catalogue under these keys by RegisterChickenGame. Pooled templates
// (chickens, bosses, effects) are built switched off; only their spawn
// operation switches them on.
#include <memory>
#include <string>

#include "client/assets/MatchIdentity.hpp"
#include "platform/engine/Prefab.hpp"

namespace chickengame {

inline constexpr const char* KEY_ENEMY = "prfChicken_enemy";
inline constexpr const char* KEY_ALLY = "prfChicken_ally";
inline constexpr const char* KEY_BOSS = "prfChicken_boss";
inline constexpr const char* KEY_DESTROYER = "prfChicken_destroyer";
inline constexpr const char* KEY_BOSS_HIT = "prfChicken_bossHit";
inline constexpr const char* KEY_GROUND = "prfChicken_ground";
inline constexpr const char* KEY_WUMBO = "prfChicken_wumbo";
inline constexpr const char* KEY_ROLLER = "prfChicken_roller";
/// Sprite sets: the enemy types are followed by their index, from 0.
inline constexpr const char* KEY_SET_ENEMY = "matchIdentity_chickenEnemy";
inline constexpr const char* KEY_SET_ALLY = "matchIdentity_chickenAlly";
inline constexpr const char* KEY_SET_JACKPOT = "matchIdentity_chickenJackpot";
inline constexpr int kEnemyTypes = 3;

/// The tap layer, "theObjectActive": chickens, bosses and the giant chicken.
inline constexpr int kLayerActive = 10;
/// The mission goal a killed enemy or boss counts for.
inline constexpr const char* GOAL_KILL = "chickenKill";

inline constexpr float kShakeLength = 1.0f;  // seconds of "gempaAnim"
inline constexpr float kDestroyerSeconds = 0.25f;
inline constexpr float kBossHitSeconds = 0.3f;

engine::Prefab EnemyTemplate();
engine::Prefab AllyTemplate();
engine::Prefab BossTemplate();
engine::Prefab DestroyerTemplate();
engine::Prefab BossHitTemplate();
engine::Prefab GroundTemplate();
engine::Prefab WumboTemplate();
engine::Prefab RollerTemplate();

MatchIdentity EnemySpriteSet(int type);
MatchIdentity AllySpriteSet();
MatchIdentity JackpotSpriteSet();

/// Every template and sprite set above under its key.
void RegisterChickenTemplates();

} // namespace chickengame
