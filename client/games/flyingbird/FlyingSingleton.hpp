#pragma once
// The prototype's platform ring: 30 platforms made at start and placed six
// at a time, each batch above the last, reusing the ring from its start
// once it comes round. A batch is asked for when the player climbs to
// within 10 units below the highest platform. Its start runs before the
// game manager's, which places the first batch.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class FlyingCharManager;
class FlyingPlatform;

class FlyingSingleton : public engine::Component {
public:
    static constexpr int executionOrder = -10;
    static constexpr int kBatch = 6;
    static constexpr float kEdgePixels = 40.0f;

    static inline engine::Handle<FlyingSingleton> instance;

    engine::Prefab objPlatform;
    engine::Handle<FlyingCharManager> mainPlayer;
    float jumpFoce = 9.0f;     // units per second upward
    float platformGap = 2.5f;  // world units between platforms

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Places the next batch of six.
    void SpawnPlatform();
    /// Asks for the next batch when the player is high enough and none is being placed.
    void CheckLimit(float playerY);

    const std::vector<engine::Handle<FlyingPlatform>>& platforms() const { return _thePlatforms; }
    int idxPlatform() const { return _idxPlatform; }
    float crrYPosition() const { return _crrYPosition; }
    float crrYLimit() const { return _crrYLimit; }
    float xSpawnMin() const { return _xSpawnMin; }
    float xSpawnMax() const { return _xSpawnMax; }

private:
    std::vector<engine::Handle<FlyingPlatform>> _thePlatforms;
    int _idxPlatform = 0;
    int _platformSize = 30;
    float _xSpawnMin = 0.0f;
    float _xSpawnMax = 0.0f;
    float _crrYPosition = 0.0f;
    float _crrYLimit = 0.0f;
    bool _onLimit = false;
};
