#pragma once
// One set of board cells (a vertical line, a horizontal line or a square),
// as the scene lists it. A set whose cells are all filled or marked is
// complete; an empty set counts as complete.
#include <vector>

#include "platform/engine/Object.hpp"

class BlockGrid;

struct BlockGridInArray {
    static constexpr float kStagger = 0.04f;  // seconds between the cells of a clear

    std::vector<engine::Handle<BlockGrid>> blocks;
    int _length = 0;
    int _idx = 0;
    float _delayAnim = 0.0f;

    bool IsAllBlockFilledOrMarked() const;
    /// Clears each cell in order, 0.04 s later than the one before.
    void ClearAllBlocks();
    void MatchAllBlock(bool isEnter);
};
