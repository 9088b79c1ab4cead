/*
 * Treats a set of board cells as one: tests whether it is complete, clears it in a staggered wave
 * or switches its preview.
 */
#include "client/games/blockpuzzle/BlockGridInArray.hpp"

#include "client/games/blockpuzzle/BlockGrid.hpp"

bool BlockGridInArray::IsAllBlockFilledOrMarked() const {
    // Missing cells are skipped, so an empty set counts as complete.
    for (const engine::Handle<BlockGrid>& cell : blocks)
        if (const BlockGrid* grid = cell.Get(); grid && !grid->isFilled && !grid->isMarked) return false;
    return true;
}

void BlockGridInArray::ClearAllBlocks() {
    _length = static_cast<int>(blocks.size());
    for (_idx = 0; _idx < _length; ++_idx) {
        // Index 0 starts without delay, index 3 after three staggers.
        _delayAnim = kStagger * static_cast<float>(_idx);
        if (BlockGrid* grid = blocks[static_cast<size_t>(_idx)].Get()) grid->ClearBlock(_delayAnim);
    }
}

void BlockGridInArray::MatchAllBlock(bool isEnter) {
    for (engine::Handle<BlockGrid>& cell : blocks)
        if (BlockGrid* grid = cell.Get()) grid->TryMatchSprite(isEnter);
}
