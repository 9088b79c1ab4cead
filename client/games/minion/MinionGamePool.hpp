#pragma once
// The minion game's spawner: the pools of idle minions (one queue per kind,
// keyed by the kind's animation ID), jackpot minions and planes, each
// pre-filled with one object at start and grown by one whenever a spawn finds
// it empty, and the three effects of the game (destroyer, explosion, smoke)
// kept in the match's effect pool. The match manager calls the spawn steps
// once per play frame; each kind's timer runs on game time scaled by the
// current level's rate scale and, once it reaches the kind's period, resets
// and rolls the kind's chance.
#include <map>
#include <vector>

#include "client/models/PoolQueue.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class MinionNormalBehaviour;
class MinionPlaneBehaviour;

class MinionGamePool : public engine::Component {
public:
    /// After the settings object, which loads the tuning the minions read.
    static constexpr int executionOrder = -10;
    static constexpr int OBJ_ID_DESTROYER = 1;
    static constexpr int OBJ_ID_EXPLODE = 2;
    static constexpr int OBJ_ID_SMOKE = 3;

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<MinionGamePool> Instance;

    // Scene settings.
    /// One per normal kind; the index is the kind and matches minionNormalAttribut.
    std::vector<engine::Prefab> prefabsMinionNormal;
    engine::Prefab prefabsMinionJackpot;
    engine::Prefab prefabPlane;
    engine::Prefab prefabExplode;
    engine::Prefab prefabSmoke;
    engine::Prefab prefabDestroyer;
    audio::AudioClipPtr clipLost;
    audio::AudioClipPtr clipExplode;
    audio::AudioClipPtr clipBerhasil;

    std::map<int, PoolQueue<engine::Handle<MinionNormalBehaviour>>> minionNormalPool;
    PoolQueue<engine::Handle<MinionNormalBehaviour>> minionJackpotPool;
    PoolQueue<engine::Handle<MinionPlaneBehaviour>> planePool;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnMinionNormal();
    /// Only while the jackpot runs; its timer keeps its value between jackpots.
    void SpawnMinionJackpot();
    void SpawnPlane();
    /// Shows the effect `id` (OBJ_ID_*) at (x, y), making one more when none is idle.
    void SpawnObjectPool(float x, float y, int id);
    /// Back into the queue of its animation's ID (99: the jackpot queue).
    void EnqueueMinion(MinionNormalBehaviour& minion);

    const std::vector<float>& minionNormalRateTimer() const { return _minionNormalRateTimer; }
    float minionJackpotRateTimer() const { return _minionJackpotRateTimer; }
    float planeRateTimer() const { return _planeRateTimer; }
    /// Objects made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }

private:
    engine::GameObject* Create(const engine::Prefab& prefab);
    MinionNormalBehaviour* CreateMinion(const engine::Prefab& prefab);
    MinionPlaneBehaviour* CreatePlane();
    void CreateEffect(int id);
    const engine::Prefab* EffectTemplate(int id) const;
    bool Roll(float& timer, float rateScale, float spawnRate, int spawnProbability);

    engine::Handle<engine::Transform> _poolParent;
    std::vector<float> _minionNormalRateTimer;
    float _minionJackpotRateTimer = 0.0f;
    float _planeRateTimer = 0.0f;
    int _minionNormalSize = 0;
    int _minionIndex = 0;
    int _random = 0;
    int _objectsCreated = 0;
};
