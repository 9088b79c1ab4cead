/*
 * Ties the fields of each shooter tuning record to JSON, one ZELTO_JSON_RECORD line per type, with
 * the type first and its fields after it. The small records come first and MonsterShootAttribut,
 * which holds them, comes last, so converting that one record takes in the nested ones. Its
 * baseGameAttribut field has a type with no line here, so that conversion has to come from the
 * included headers.
 */
#pragma once
// JSON conversions of the shooter records; include only from parsing code.
#include "client/games/shooter/ShooterGameAttribut.hpp"
#include "client/models/TitleDataJson.hpp"

// A field is named twice, in its struct and in the list here; one added only to the struct takes
// no part in the conversion and keeps its default. Odd spellings such as spawnProbabilty and
// weaponShootgun are JSON member names too, so they can change only together with the data.
ZELTO_JSON_RECORD(MonsterShootAbility, scaleMoveSpeed, scaleAspd, scaleDamage, scaleReload)
ZELTO_JSON_RECORD(MonsterShootWeapon, damage, ammo, aspd, bulletSpeed, reloadSpeed)
ZELTO_JSON_RECORD(MonsterShootBomerangBoss, health, moveSpeed, stompDamage, bomerangDamage, bomerangSpeed, stompRadius,
                  attBasicDelay, attSpecialDelay, stompDelay)
ZELTO_JSON_RECORD(MonsterShootLaserBoss, health, moveSpeed, moveSpeedRotate, laserDamage, meteorDamage, meteorCount,
                  meteorRadius, meteorSpeed, rotateSpeed, rotateDuration, attBasicDelay, meteorDelay, attLaserDelay)
ZELTO_JSON_RECORD(MonsterShootMelee, health, moveSpeed, respawnDelay, respawnDelayBoss, spawnProbabilty, damage, aspd)
ZELTO_JSON_RECORD(MonsterShootMissile, health, radius, respawnDelay, spawnProbabilty, damage, aspd, missileDuration,
                  missileSpeed)
ZELTO_JSON_RECORD(MonsterShootRange, health, moveSpeed, radius, respawnDelay, respawnDelayBoss, spawnProbabilty, damage,
                  aspd, bulletSpeed)
ZELTO_JSON_RECORD(MonsterShootChest, health, spawnProbabilty, respawnDelay, starCount)
ZELTO_JSON_RECORD(MonsterShootObstacle, tntDamage, tntSpawnProb, tntRespawnDelay, spikeDamage, spikeAttSpeed,
                  electricDamage, electricSpawnProb, electricStunDuration, electricRespawnDelay)
ZELTO_JSON_RECORD(MonsterShootParam, healthScale, damageScale, aspdScale, moveScale, spawnScale)
ZELTO_JSON_RECORD(MonsterShootAttribut, baseGameAttribut, decreaseScoreOnDamage, decreaseScoreOnDeath,
                  jackpotBubblePoint, playerHealthScaleOnDeath, playerHealth, playerMoveSpeed, bossRespawnDelay,
                  bossRespawnProbability, normalSpawnLimit, bossSpawnLimit, normalScorePoint, bossScorePoint, healPoint,
                  healProbability, dashDelay, dashRange, comboDuration, comboDecrease, comboStarIncrement, bossDeathStar,
                  abilityComponent, weaponShootgun, weaponMachinegun, weaponBeam, weaponFlame, enemyBossBomerang,
                  enemyBossLaser, enemyMelee, enemyMissile, enemyRange, enemyChest, obstacleAttribut,
                  difficultLevelParam)
