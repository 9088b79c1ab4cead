#pragma once
// The chicken game's spawner: the four lanes, the sprite sets of the enemy
// types, the ally and the jackpot chicken, the enemy type table (100 slots,
// so a weighted draw is one uniform draw), and the queues of idle enemies,
// allies and bosses, pre-filled at start and grown by one whenever a spawn
// finds one empty. The match manager calls its two spawn steps once per frame
// of play. Everything it makes lives under its own object, so switching that
// off at the end hides every chicken, boss, death mark and effect.
#include <array>
#include <memory>
#include <vector>

#include "client/assets/MatchIdentity.hpp"
#include "client/models/PoolQueue.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

class ChickenAllyBehaviour;
class ChickenBossBehaviour;
class ChickenEnemyBehaviour;

class ChickenGamePool : public engine::Component {
public:
    /// After the settings object, which loads the tuning the chickens read.
    static constexpr int executionOrder = -10;
    static constexpr int OBJ_ID_DESTROYER = 1;
    static constexpr int OBJ_ID_BOSSHIT = 2;
    static constexpr int kTableSize = 100;
    static constexpr float kSpawnY = 7.0f;

    static inline engine::Handle<ChickenGamePool> Instance;

    // Scene settings.
    engine::Prefab prefabsChickenEnemy;
    engine::Prefab prefabsChickenAlly;
    engine::Prefab prefabsChickenBoss;
    engine::Prefab prefabDestroyer;
    engine::Prefab prefabBossHit;
    /// World x of the lanes, left to right.
    std::vector<float> spawnPoint{-2.0f, -0.65f, 0.65f, 2.0f};
    std::vector<std::shared_ptr<const MatchIdentity>> chickenEnemyAsset;
    std::shared_ptr<const MatchIdentity> chickenAllyAsset;
    std::shared_ptr<const MatchIdentity> chickenJackpotAsset;

    int chickenEnemySize = 0;
    PoolQueue<engine::Handle<ChickenEnemyBehaviour>> chickenEnemyPool;
    PoolQueue<engine::Handle<ChickenAllyBehaviour>> chickenAllyPool;
    PoolQueue<engine::Handle<ChickenBossBehaviour>> chickenBossPool;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Fills the enemy type table from the tuning (called by the settings object).
    void InitialIndexPool();
    /// The type in a uniformly drawn slot of the table.
    int GetRandomIndexChicken();
    /// One chicken spawn step and one boss spawn step.
    void SpawnChicken();
    void SpawnChickenBoss();
    /// Shows the effect of pool `id` (destroyer or boss hit) at (x, y).
    void SpawnObjectPool(float x, float y, int id);

    /// The sprite set of enemy type `type`; null when the type has none.
    const std::shared_ptr<const MatchIdentity>* EnemyAsset(int type) const;
    const std::array<int, kTableSize>& indexPool() const { return _indexPool; }
    int laneCount() const { return _pointSize; }
    float LaneX(int lane) const;
    /// Objects made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }

private:
    void SpawnOne(int lane, int allyRoll);
    ChickenEnemyBehaviour* TakeEnemy();
    ChickenAllyBehaviour* TakeAlly();
    ChickenBossBehaviour* TakeBoss();
    engine::GameObject* Create(const engine::Prefab& prefab);
    void ReportSpriteSets() const;

    std::array<int, kTableSize> _indexPool{};
    std::vector<int> _randomArray{0, 1, 2, 3};
    engine::Handle<engine::Transform> _thisTransform;
    int _pointSize = 0;
    float _timerChickenSpawn = 0.0f;
    float _timerBossSpawn = 0.0f;
    int _objectsCreated = 0;
};
