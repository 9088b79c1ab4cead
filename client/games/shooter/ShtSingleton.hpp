#pragma once
// The shooter's game singleton: the tuning record, every pool and effect
// ring, the spawn loops, the boss cycle, the difficulty parameters, the kill
// reward and the four power-up multipliers. Every other part of the game
// reaches the shared state through Instance (the first one created keeps it).
//
// For enemies and bosses (see ShtCharacterManager for their side):
//   EnqueueEnemy(kind, unit) when one dies or is cleared, AddKillable /
//   RemoveKillable for the match-end clear, SpawnEffectEnemy on spawn,
//   SpawnItemOnDethEnemy for the kill reward, SpawnStarJackpot, SpawnHitMelee,
//   EnqueueObstacle for traps; currentDifficultParam and shooterAttribut for
//   the numbers.
#include <array>
#include <string>
#include <vector>

#include "client/games/shooter/ShooterGameAttribut.hpp"
#include "client/games/shooter/ShtEffectRing.hpp"
#include "client/games/shooter/ShtTypes.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "client/models/PoolQueue.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Routine.hpp"

class CameraFlasher;
class ShtCharacterManager;
class ShtComboManager;
class ShtWeaponInventory;

class ShtSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;
    static constexpr int kBasicPoolSize = 10;       // melee and ranged enemies made at start
    static constexpr float kSpawnEffectSqrRange = 175.0f;
    static constexpr float kSpawnScatter = 4.0f;    // around an enemy point
    static constexpr float kStarScatter = 2.0f;

    static inline engine::Handle<ShtSingleton> Instance;

    // Scene settings.
    int blockLayerEnemy = 0;
    engine::Handle<CameraFlasher> cameraFlashWhite, cameraFlashBlack;
    engine::Handle<ShtWeaponInventory> weaponInventory;
    engine::Prefab bulletBeam, bulletMachineGun, bulletShootgun, bulletGunEnemy, bulletBomb;
    engine::Prefab explodeMachineGun, explodeShootgun, hitWeapon;
    engine::Prefab deathEnemy, hitMelee, itemHeal, itemStar, spawnEnemy, explodeStar;
    engine::Handle<engine::GameObject> spawnBoss, deathBoss;
    engine::Prefab enemyMelee, enemyRange, enemyBomber, enemyBoxStar, enemyBossLaser, enemyBossBomerang;
    engine::Prefab obstacleTNT, obstacleElectric;
    engine::Handle<engine::GameObject> spikeParent, objWarning;
    audio::AudioClipPtr clipObstacleTNT, clipObstacleElectric, clipObstacleDuri, clipEnemyRange, clipEnemyMisile,
        clipEffHeal, clipMeteorSpawn, clipMeteorExplode, clipWarning, clipEnemyDeath;
    std::vector<engine::Vector2> misilePoints, tntPoints, electricPoints, chestPoints, enemyPoints;
    engine::Handle<ShtComboManager> comboManager;
    engine::Handle<engine::Transform> bulletTransform, enemiesTransform, basicEnemyTransform, playerTransform;
    // Ring sizes; the scene may change them.
    int hitMeleeSize = 10, itemHealSize = 5, itemStarSize = 30, deathEnemySize = 10, spawnEnemySize = 5,
        explodeStarSize = 10;

    // Run-time state.
    MonsterShootAttribut shooterAttribut;
    MonsterShootParam currentDifficultParam;
    bool OnBossMode = false;
    float scalePlayerMove = 1.0f, scalePlayerApsd = 1.0f, scalePlayerDamage = 1.0f, scalePlayerReload = 1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// Reads the tuning of `gameId`'s entry as ruled for every game: a
    /// missing, unconvertible or level-less record is logged once and the
    /// shipped default serves.
    static MonsterShootAttribut LoadTuning(const std::string& gameId);
    /// Play starts: the loops run.
    void InitialAttribut();
    /// A random point near a random enemy point (an angle draw, then a radius fraction).
    engine::Vector2 GetRandomPositionSpawn();
    void SpawnEffectEnemy(float x, float y, bool isBoss);
    void SpawnItemOnDethEnemy(float x, float y, bool isBoss);
    void EnqueueEnemy(SHT_ENEMY kind, ShtCharacterManager* enemy);
    /// An idle enemy out of its queue (melee and ranged ones are made when it
    /// is empty and counted as live); null when there is none.
    ShtCharacterManager* TakeEnemy(SHT_ENEMY kind);
    void EnqueueObstacle(SHT_OBSTACLE kind, engine::GameObject* obstacle);
    void SpawnStarJackpot(float x, float y, int count);
    void SpawnStarExplode(float x, float y);
    void SpawnHitMelee(float x, float y);
    /// Stops and clears everything when the match ends.
    void OnFinishGame();

    /// The live melee, ranged and bomber enemies the match end clears.
    void AddKillable(ShtCharacterManager* enemy);
    void RemoveKillable(ShtCharacterManager* enemy);
    void KillAllEnemy();

    /// A roll of 1 to 100 against a percent.
    static bool Roll(int probability);
    static void PlaySfx(int channel, const audio::AudioClipPtr& clip);

    // For the tests and the benchmark.
    int enemySpawnLimit() const { return _enemySpawnLimit; }
    int enemySpawnCount() const { return _enemySpawnCount; }
    bool onSpawnBoss() const { return _onSpawnBoss; }
    engine::Transform* bossTransform() const { return _bossTransform.Get(); }
    size_t queued(SHT_ENEMY kind) const { return _enemyQueues[static_cast<size_t>(kind)].size(); }
    size_t queuedObstacles(SHT_OBSTACLE kind) const;
    bool loopRunning(SHT_ENEMY kind) const;
    bool obstacleLoopRunning(SHT_OBSTACLE kind) const;
    float meleeWait() const { return _waitMelee; }
    float rangeWait() const { return _waitRange; }
    float bomberWait() const { return _waitBomber; }
    bool bossTimerRunning() const { return _bossTimer.IsRunning(); }
    size_t killableCount() const { return _killables.size(); }
    ShtCharacterManager* boss(int which) const;
    ShtEffectRing& healRing() { return _itemHeal; }
    ShtEffectRing& starRing() { return _itemStar; }
    ShtEffectRing& deathRing() { return _deathEnemy; }
    ShtEffectRing& spawnRing() { return _spawnEnemy; }
    ShtEffectRing& hitMeleeRing() { return _hitMelee; }
    int enemiesCreated() const { return _enemiesCreated; }

private:
    ShtCharacterManager* CreateEnemy(const engine::Prefab& prefab, engine::Transform* parent);
    engine::Routine EnemyLoop(SHT_ENEMY kind);
    engine::Routine FixedPointLoop(SHT_ENEMY kind);
    engine::Routine ObstacleLoop(SHT_OBSTACLE kind);
    engine::Routine BossTimer();
    engine::Routine BossEntrance();
    engine::Routine RestartEnemies();
    void StartEnemyLoops();
    void StartFixedPointLoop(SHT_ENEMY kind);
    void StartObstacleLoop(SHT_OBSTACLE kind);
    engine::Vector2 PlayerPosition() const;

    std::array<PoolQueue<engine::Handle<ShtCharacterManager>>, 4> _enemyQueues;
    std::array<PoolQueue<engine::Handle<engine::GameObject>>, 2> _obstacleQueues;
    std::array<engine::Handle<ShtCharacterManager>, 2> _bosses;  // laser, boomerang
    std::vector<engine::Handle<ShtCharacterManager>> _killables;
    engine::Handle<engine::Transform> _bossTransform;
    ShtEffectRing _hitMelee, _itemHeal, _itemStar, _deathEnemy, _spawnEnemy, _explodeStar;
    int _enemySpawnLimit = 0;
    int _enemySpawnCount = 0;
    int _enemyPointCount = 0;
    int _enemiesCreated = 0;
    bool _onSpawnBoss = false;
    bool _bomberLoop = false, _chestLoop = false, _tntLoop = false, _electricLoop = false;
    float _waitMelee = 0.0f, _waitRange = 0.0f, _waitBomber = 0.0f, _waitChest = 0.0f, _waitTnt = 0.0f,
          _waitElectric = 0.0f, _waitBoss = 0.0f;
    engine::RoutineHandle _meleeLoop, _rangeLoop, _bossTimer, _entrance;
};
