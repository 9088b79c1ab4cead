#pragma once
// The block-puzzle settings object: the tuning record read when the match
// starts (its pattern codes checked against the spawner's templates), the
// current level's codes, the looks of the board, the board's sets, the piece
// being dragged, the completion preview and the scoring step after a drop.
// It starts before the spawner, whose first tray reads the level's codes.
#include <string>
#include <vector>

#include "client/games/blockpuzzle/BlockGridInArray.hpp"
#include "client/games/blockpuzzle/PuzzleBlockGameAttribut.hpp"
#include "client/match/GameSingletonManager.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Rect.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

class BlockBehvaiourGroup;
class GameTaskTriggerEvent;
namespace engine {
class Camera;
}
namespace physics {
class Collider2D;
}

class BlockPuzzleSingleton : public GameSingletonManager {
public:
    static constexpr int executionOrder = -20;

    /// Taken by the first one created, cleared when it goes.
    static inline engine::Handle<BlockPuzzleSingleton> Instance;

    // Scene settings.
    audio::AudioClipPtr clipPickup, clipDrop, clipSkip;
    std::string hoverBlock;
    std::string defaultBoardBlock;
    std::string MatchBoardBlock;
    int gridLayer = 0;  // layer mask of the cells
    std::vector<BlockGridInArray> squareBlocks, verticalBlocks, horizontalBlocks;

    engine::Handle<BlockBehvaiourGroup> currentGroup;
    engine::Handle<engine::Camera> theCamera;
    engine::Handle<engine::Transform> theCameraTransform;
    engine::Color whiteColor{1, 1, 1, 1};
    engine::Color transparanWhite{1, 1, 1, 100.0f / 255.0f};
    engine::Vector3 Vector06{0.6f, 0.6f, 1.0f};

    /// The current level's entry of the tuning (not a copy).
    const PuzzleBlockDiffParam* currentDifficultParam = nullptr;
    PuzzleBlockGameAttribut puzzleAttribut;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnChangeDifficult() override;
    void InitialGameScorePVP() override;

    /// The scoring step after a drop: clears the sets found complete, sets
    /// the chain and combo, counts the strikes for missions, adds the points.
    void EvaulateAllGrid(int blocksCount, engine::Vector2 pos);
    /// Collects the sets that are complete (cells filled or marked) and
    /// previews them, on the dragged piece too.
    void TryEvaluateAllGrid();
    /// Ends the preview.
    void ResetMatchGrid();

    /// The cell under `point` on gridLayer (the first in the squares' order),
    /// or null: the placement probe. The cells never move, so their colliders
    /// are asked directly, without a physics query's pass over every moved object.
    BlockGrid* GridAt(engine::Vector2 point) const;

    int comboStrikeCount() const { return _comboStrikeCount; }
    int comboChainCount() const { return _comboChainCount; }
    int scoreGet() const { return _scoreGet; }
    const std::vector<int>& verticalIndex() const { return _verticalIndex; }
    const std::vector<int>& horizontalIndex() const { return _horizontalIndex; }
    const std::vector<int>& squareIndex() const { return _squareIndex; }

    /// Reads the tuning of `gameId`'s entry as ruled (a refused record falls
    /// back to the shipped default) and checks its codes against
    /// `templateCount` templates: codes outside are dropped, and a level left
    /// without one draws from every template alike. Each fault logged once.
    static PuzzleBlockGameAttribut LoadTuning(const std::string& gameId, int templateCount);

private:
    void CollectComplete(std::vector<BlockGridInArray>& sets, std::vector<int>& found);
    int ClearSets(std::vector<BlockGridInArray>& sets, const std::vector<int>& found);
    struct GridProbe {
        engine::Handle<BlockGrid> grid;
        engine::Handle<physics::Collider2D> collider;
        engine::Rect bounds;
    };
    std::vector<GridProbe> _gridProbes;
    engine::Handle<GameTaskTriggerEvent> _triggerTask;
    int _comboStrikeCount = 0;
    int _comboChainCount = 0;
    int _scoreGet = 0;
    std::vector<int> _verticalIndex, _horizontalIndex, _squareIndex;
};
