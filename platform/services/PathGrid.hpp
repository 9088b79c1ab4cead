#pragma once
// The walkable cells of a scene and the A* search over them.
//
// The grid covers `width` x `height` square cells of `cellSize` world units
// whose lower-left corner is `origin`. It is built from the static wall
// colliders of the physics layers in a mask: a cell is walkable when a disc of
// the agent's radius at its centre overlaps no such wall (triggers and bodies
// that move are not walls). Build it once the walls exist (after the scene's
// construction); a larger agent gets a grid of its own.
//
// The search is 8-connected without cutting corners (a diagonal step needs
// both side cells free), on integer step costs (10 straight, 14 diagonal) with
// the octile heuristic, so equal inputs always give equal paths: among equal
// estimates the cell nearer the goal is expanded first, then the lower cell
// index. Start and end snap to the nearest walkable cell (the lower index on a
// tie). Its scratch memory is kept between searches, so after the first search
// one allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.hpp"
#include "platform/services/PathRequester.hpp"

namespace services {

/// How to lay a grid over a scene's walls.
struct PathGridLayout {
    /// World position of the grid's lower-left corner.
    engine::Vector2 origin;
    int width = 0;
    int height = 0;
    float cellSize = 1.0f;
    float agentRadius = 0.5f;
    /// The physics layers that hold walls.
    int wallLayerMask = 0;
};

class PathGrid {
public:
    PathGrid() = default;
    /// A grid with every cell walkable.
    PathGrid(engine::Vector2 origin, int width, int height, float cellSize);
    /// A grid over the static walls of the current physics world.
    static PathGrid FromWalls(const PathGridLayout& layout);

    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cellSize_; }
    engine::Vector2 origin() const { return origin_; }
    bool empty() const { return walkable_.empty(); }

    /// False outside the grid.
    bool IsWalkable(int x, int y) const;
    /// Ignored outside the grid.
    void SetWalkable(int x, int y, bool walkable);
    engine::Vector2 CellCenter(int x, int y) const;
    /// The cell holding a world point, clamped to the grid.
    void CellAt(engine::Vector2 world, int& x, int& y) const;

    /// Searches a route and writes it into `out`, reusing its capacity;
    /// returns false (and sets `out.error`) when there is none.
    bool FindPath(engine::Vector2 from, engine::Vector2 to, Path& out);

private:
    int Index(int x, int y) const { return y * width_ + x; }
    /// The walkable cell nearest a world point; -1 when none is.
    int NearestWalkable(engine::Vector2 world) const;
    /// Each cell's allowed steps as bits, redone after the cells change.
    void UpdateMoves();

    struct OpenEntry {
        uint64_t key; // f in the high half, h in the low: one compare orders both
        int32_t cell;
    };

    engine::Vector2 origin_;
    int width_ = 0;
    int height_ = 0;
    float cellSize_ = 1.0f;
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> moves_;
    bool movesStale_ = true;
    // Search scratch: a cell's cost and parent are valid while its stamp is
    // the current search's.
    std::vector<int32_t> cost_;
    std::vector<int32_t> parent_;
    std::vector<uint32_t> seen_;
    std::vector<uint32_t> closed_;
    std::vector<OpenEntry> open_;
    std::vector<int32_t> trail_;
    uint32_t search_ = 0;
};

} // namespace services
