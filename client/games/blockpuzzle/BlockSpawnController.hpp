#pragma once
// The block-puzzle tray spawner: one pool of idle pieces per template (one
// made at start, more only when a tray draws a template whose pool is
// empty), the pool of bursts the cells show as they clear, the tray filled
// whenever its last piece has been dropped, and the fit test after every
// change that ends the match when pieces remain and none fits.
#include <array>
#include <string>
#include <vector>

#include "client/models/PoolQueue.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class BlockBehvaiourGroup;

class BlockSpawnController : public engine::Component {
public:
    /// After the settings object, which loads the pattern codes a tray draws.
    static constexpr int executionOrder = -10;
    static constexpr int kBurstsAtStart = 9;

    static inline engine::Handle<BlockSpawnController> instance;

    // Scene settings.
    engine::Prefab objExplodeBlock;
    std::vector<engine::Prefab> _blockGroupList;
    std::vector<std::string> _blockColor;
    std::vector<engine::Handle<engine::Transform>> _spawnBlocksPoint;

    std::vector<engine::Handle<BlockBehvaiourGroup>> groupBlocksOnPoint;
    engine::Handle<engine::Transform> poolParent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Fills every tray point, marks the tray for its slide-in and tests it.
    void SpawnBlockGroup();
    /// The fit test of the pieces in the tray; ends the match when some
    /// remain and none fits.
    void CheckingAllDropBlock();
    /// A dropped piece back into its template's pool; the last of a tray
    /// brings a new tray.
    void EnqueueBlockGroup(int idxGroup, BlockBehvaiourGroup* blockGroup);
    engine::Transform* SpawnExplodeBlockEffect();
    void EnqueueExplodeEffect(engine::Transform* effect);

    void SetGroupOnPoint(int pointIndex, BlockBehvaiourGroup* group);
    int templateCount() const { return static_cast<int>(_blockGroupList.size()); }
    int dropBlockCounter() const { return _dropBlockCounter; }
    int randomIdx() const { return _randomIdx; }
    /// Pieces and bursts made so far (the pre-fill included), for tests and the benchmark.
    int objectsCreated() const { return _objectsCreated; }
    size_t idleBursts() const { return _explodeBlockEffect.size(); }

private:
    BlockBehvaiourGroup* CreateGroup(int index);
    engine::Transform* CreateBurst();
    std::vector<PoolQueue<engine::Handle<BlockBehvaiourGroup>>> _blockPool;
    PoolQueue<engine::Handle<engine::Transform>> _explodeBlockEffect;
    std::array<float, 4> _rotationBlocks{};  // degrees about z
    int _blockLength = 0, _pointLength = 0, _blockColorLength = 0;
    int _idx = 0, _idx2 = 0;
    int _randomIdx = 0;
    int _dropBlockCounter = 0;
    int _objectsCreated = 0;
    int _burstsMade = 0;
    std::vector<int> _madeOfTemplate;
};
