#pragma once
// The block-puzzle match: the first tray after the ready-go, then the match
// state machine of GameManagerPVP, with a WAIT phase in which a new tray
// slides in from the right while the clock and the difficulty stand still.
// The game has no jackpot phase; the power-up has no effect on play.
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/Vector3.hpp"

class BlockPuzzleManager : public GameManagerPVP {
public:
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kSlideRate = 11.0f;  // fraction of the way per second

    /// Pieces may be picked up and dragged.
    static inline bool IsAllowMoveBlock = false;
    /// A new tray has been filled and must slide in.
    static inline bool IsSpawnBlocksGroup = false;

    /// The tray: parent of the tray points (scene setting).
    engine::Handle<engine::Transform> blockSelectContainer;

    void Start() override;
    void Update() override;
    engine::Routine EndGameEvent() override;
    engine::Routine EnumInitialGame() override;

    float slideTimer() const { return _crrTimer; }

private:
    engine::Vector3 _defaultPos{6, 0, 0};
    float _crrTimer = 0.0f;
};
