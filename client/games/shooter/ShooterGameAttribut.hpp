#pragma once
// The shooter's tuning record: the member "shootGameAttribut" of the game's
// entry in the game database, read once when the match scene starts. JSON
// member names equal the field names (their spelling included). Durations in
// seconds, distances in world units, probabilities in percent against a roll
// of 1 to 100.
#include <vector>

#include "client/models/BaseGameAttribut.hpp"

/// Power-up multipliers of the player.
struct MonsterShootAbility {
    float scaleMoveSpeed = 1.0f;
    float scaleAspd = 1.0f;
    float scaleDamage = 1.0f;
    float scaleReload = 1.0f;
};

/// One gun.
struct MonsterShootWeapon {
    int damage = 0;            // per bullet, pellet, beam or flame burst
    int ammo = 0;              // rounds in a full load
    float aspd = 0.0f;         // fire-rate counter seconds between shots
    float bulletSpeed = 0.0f;  // machine gun and shotgun bullets
    float reloadSpeed = 0.0f;  // seconds of a full reload
};

struct MonsterShootBomerangBoss {
    int health = 0;
    float moveSpeed = 0.0f;
    int stompDamage = 0;
    int bomerangDamage = 0;
    int bomerangSpeed = 0;
    float stompRadius = 0.0f;
    float attBasicDelay = 0.0f;
    float attSpecialDelay = 0.0f;
    float stompDelay = 0.0f;
};

struct MonsterShootLaserBoss {
    int health = 0;
    float moveSpeed = 0.0f;
    float moveSpeedRotate = 0.0f;
    int laserDamage = 0;
    int meteorDamage = 0;
    int meteorCount = 0;
    float meteorRadius = 0.0f;
    float meteorSpeed = 0.0f;
    float rotateSpeed = 0.0f;
    float rotateDuration = 0.0f;
    float attBasicDelay = 0.0f;
    float meteorDelay = 0.0f;
    float attLaserDelay = 0.0f;
};

struct MonsterShootMelee {
    int health = 0;
    float moveSpeed = 0.0f;
    float respawnDelay = 0.0f;
    float respawnDelayBoss = 0.0f;
    int spawnProbabilty = 0;
    int damage = 0;
    float aspd = 0.0f;
};

struct MonsterShootMissile {
    int health = 0;
    float radius = 0.0f;
    float respawnDelay = 0.0f;
    int spawnProbabilty = 0;
    int damage = 0;
    float aspd = 0.0f;
    float missileDuration = 0.0f;
    float missileSpeed = 0.0f;
};

struct MonsterShootRange {
    int health = 0;
    float moveSpeed = 0.0f;
    float radius = 0.0f;
    float respawnDelay = 0.0f;
    float respawnDelayBoss = 0.0f;
    int spawnProbabilty = 0;
    int damage = 0;
    float aspd = 0.0f;
    float bulletSpeed = 0.0f;
};

struct MonsterShootChest {
    int health = 0;
    int spawnProbabilty = 0;
    float respawnDelay = 0.0f;
    int starCount = 0;
};

struct MonsterShootObstacle {
    int tntDamage = 0;
    int tntSpawnProb = 0;
    float tntRespawnDelay = 0.0f;
    int spikeDamage = 0;
    float spikeAttSpeed = 0.0f;
    int electricDamage = 0;
    int electricSpawnProb = 0;
    float electricStunDuration = 0.0f;
    float electricRespawnDelay = 0.0f;
};

/// The multipliers of one difficulty level.
struct MonsterShootParam {
    float healthScale = 1.0f;  // enemy and boss health
    float damageScale = 1.0f;  // damage to the player from enemies (not traps)
    float aspdScale = 1.0f;    // enemy attack timers
    float moveScale = 1.0f;    // enemy walking speed
    float spawnScale = 1.0f;   // melee, ranged and bomber spawn waits outside boss fights
};

struct MonsterShootAttribut {
    BaseGameAttribut baseGameAttribut;
    int decreaseScoreOnDamage = 0;
    int decreaseScoreOnDeath = 0;
    int jackpotBubblePoint = 0;
    float playerHealthScaleOnDeath = 0.0f;
    int playerHealth = 0;
    float playerMoveSpeed = 0.0f;
    float bossRespawnDelay = 0.0f;
    int bossRespawnProbability = 0;
    int normalSpawnLimit = 0;
    int bossSpawnLimit = 0;
    int normalScorePoint = 0;
    int bossScorePoint = 0;
    int healPoint = 0;
    int healProbability = 0;
    float dashDelay = 0.0f;
    float dashRange = 0.0f;
    float comboDuration = 0.0f;
    float comboDecrease = 0.0f;
    int comboStarIncrement = 0;
    int bossDeathStar = 0;
    MonsterShootAbility abilityComponent;
    MonsterShootWeapon weaponShootgun;
    MonsterShootWeapon weaponMachinegun;
    MonsterShootWeapon weaponBeam;
    MonsterShootWeapon weaponFlame;
    MonsterShootBomerangBoss enemyBossBomerang;
    MonsterShootLaserBoss enemyBossLaser;
    MonsterShootMelee enemyMelee;
    MonsterShootMissile enemyMissile;
    MonsterShootRange enemyRange;
    MonsterShootChest enemyChest;
    MonsterShootObstacle obstacleAttribut;
    /// One per difficulty level 0 to 5.
    std::vector<MonsterShootParam> difficultLevelParam;
};
