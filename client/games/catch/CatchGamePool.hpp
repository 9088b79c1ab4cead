#pragma once
// The jewel-catch spawner: one pool of idle objects per normal jewel kind,
// one for the jackpot jewel, the bonus jewel and the cloud, each pre-filled
// with one object at start and grown by one whenever a spawn finds it empty.
// The match manager calls one spawn step per kind and frame with the x to use.
#include <vector>

#include "client/models/PoolQueue.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"
#include "platform/engine/Vector2.hpp"

class CatchJewelBonus;
class CatchJewelObject;
class CatchThunderObject;

class CatchGamePool : public engine::Component {
public:
    /// After the settings object, which loads the tuning the jewels read.
    static constexpr int executionOrder = -10;
    static constexpr float kJewelSpawnY = 6.5f;
    static constexpr float kThunderSpawnY = 3.25f;

    static inline engine::Handle<CatchGamePool> instance;

    // Scene settings.
    std::vector<engine::Prefab> prefabJewelNormal;
    engine::Prefab prefabJewelJackpot;
    engine::Prefab prefabJewelBonus;
    engine::Prefab prefabThunder;
    audio::AudioClipPtr clipPetir;
    audio::AudioClipPtr clipKesamber;
    audio::AudioClipPtr clipBerhasil;
    engine::Handle<engine::Transform> cloudParent;
    engine::Handle<engine::Transform> jewelActiveParent;
    engine::Handle<engine::Transform> jewelDefaultParent;

    std::vector<PoolQueue<engine::Handle<CatchJewelObject>>> jewelNormaPool;
    PoolQueue<engine::Handle<CatchJewelObject>> jewelJackpotPool;
    PoolQueue<engine::Handle<CatchJewelBonus>> jewelBonusPool;
    PoolQueue<engine::Handle<CatchThunderObject>> thunderPool;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SpawnJewelNormal(float x);
    void SpawnJewelJackpot(float x);
    void SpawnJewelBonus(float x);
    void SpawnThunder(float x);

    /// Objects made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }
    float jewelJackpotRateTimer() const { return _jewelJackpotRateTimer; }

private:
    CatchJewelObject* CreateJewel(const engine::Prefab& prefab, engine::Transform* parent);
    CatchJewelBonus* CreateBonus(engine::Transform* parent);
    CatchThunderObject* CreateThunder();

    engine::Vector2 _spawnPosJewel, _spawnPosThunder, _spawnPosBonus;
    std::vector<float> _jewelNormalRateTimer;
    float _jewelJackpotRateTimer = 0.0f;
    float _jewelBonusRateTimer = 0.0f;
    float _thunderRateTimer = 0.0f;
    int _jewelIndex = 0;
    int _jewelNormalSize = 0;
    int _random = 0;
    int _objectsCreated = 0;
};
