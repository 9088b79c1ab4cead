/*
 * Samples the physics walls once into a byte per cell, then answers route queries from those
 * bytes. A query snaps both ends to walkable cells, refreshes the table of allowed steps if a cell
 * has changed, runs A* over cell indices and walks the parent links back into waypoints. The
 * search arrays are members reused by the next query, so searches on one grid must not overlap.
 */
#include "platform/services/PathGrid.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace services {

namespace {

constexpr int32_t kStraight = 10;
// A diagonal is about 1.414 straight steps, kept as an integer so that sums and comparisons are
// exact.
constexpr int32_t kDiagonal = 14;

/// The eight steps: four straight, then four diagonal.
constexpr std::array<std::array<int, 2>, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// The cost between two cells if nothing blocks the way. For a distance of 5 by 2 it gives 10 * 5 +
// 4 * 2 = 58, which is two diagonals (28) plus three straight steps (30). It never exceeds the
// real cost, which the search relies on to find a cheapest route.
int32_t Octile(int ax, int ay, int bx, int by) {
    const int dx = std::abs(ax - bx);
    const int dy = std::abs(ay - by);
    return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
}

// A collider without an attached body counts as a wall.
bool IsWall(const physics::Collider2D* collider) {
    if (collider->isTrigger()) return false;
    const physics::Rigidbody2D* body = collider->attachedRigidbody();
    return !body || body->bodyType() == physics::RigidbodyType2D::Static;
}

} // namespace

// Negative sizes become 0, which leaves an empty grid where every search fails.
PathGrid::PathGrid(engine::Vector2 origin, int width, int height, float cellSize)
    : origin_(origin), width_(std::max(width, 0)), height_(std::max(height, 0)), cellSize_(cellSize) {
    walkable_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 1);
}

PathGrid PathGrid::FromWalls(const PathGridLayout& layout) {
    PathGrid grid(layout.origin, layout.width, layout.height, layout.cellSize);
    physics::Physics2D::SyncTransforms();
    std::array<physics::Collider2D*, 32> found{};
    for (int y = 0; y < grid.height_; ++y) {
        for (int x = 0; x < grid.width_; ++x) {
            const int count =
                physics::Physics2D::OverlapCircleNonAlloc(grid.CellCenter(x, y), layout.agentRadius, found, layout.wallLayerMask);
            // Only the first `count` entries belong to this cell; the rest may be left over from
            // earlier ones.
            const bool blocked = std::any_of(found.begin(), found.begin() + count, IsWall);
            grid.walkable_[static_cast<size_t>(grid.Index(x, y))] = blocked ? 0 : 1;
        }
    }
    return grid;
}

bool PathGrid::IsWalkable(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return walkable_[static_cast<size_t>(Index(x, y))] != 0;
}

void PathGrid::SetWalkable(int x, int y, bool walkable) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    walkable_[static_cast<size_t>(Index(x, y))] = walkable ? 1 : 0;
    // A cell also decides which steps its neighbours may take, so the whole table is redone at the
    // next search, once for any number of changes.
    movesStale_ = true;
}

engine::Vector2 PathGrid::CellCenter(int x, int y) const {
    return {origin_.x + (static_cast<float>(x) + 0.5f) * cellSize_, origin_.y + (static_cast<float>(y) + 0.5f) * cellSize_};
}

void PathGrid::CellAt(engine::Vector2 world, int& x, int& y) const {
    const float fx = (world.x - origin_.x) / cellSize_;
    const float fy = (world.y - origin_.y) / cellSize_;
    // Clamp in floating point first: a far point must not overflow the int.
    x = static_cast<int>(std::clamp(fx, 0.0f, static_cast<float>(std::max(width_ - 1, 0))));
    // The inner max keeps the upper bound from falling below the lower one on an empty grid, which
    // std::clamp does not allow. After clamping, the cast rounds down: with a height of 10, 3.7
    // gives 3, while 9.7 and 42 both give 9.
    y = static_cast<int>(std::clamp(fy, 0.0f, static_cast<float>(std::max(height_ - 1, 0))));
}

int PathGrid::NearestWalkable(engine::Vector2 world) const {
    int x = 0;
    int y = 0;
    CellAt(world, x, y);
    if (IsWalkable(x, y)) return Index(x, y);
    // Rare (a point in or beside a wall) and linear in the grid: a plain scan
    // is cheaper than the search that follows it.
    int best = -1;
    float bestDistance = 0.0f;
    for (int cy = 0; cy < height_; ++cy) {
        for (int cx = 0; cx < width_; ++cx) {
            if (!walkable_[static_cast<size_t>(Index(cx, cy))]) continue;
            const float d = (CellCenter(cx, cy) - world).sqrMagnitude();
            // Strictly less keeps the first cell found, and the scan runs in index order, so a tie
            // goes to the lower index. Squared distances order the same way as distances.
            if (best < 0 || d < bestDistance) {
                best = Index(cx, cy);
                bestDistance = d;
            }
        }
    }
    return best;
}

void PathGrid::UpdateMoves() {
    moves_.assign(walkable_.size(), 0);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!IsWalkable(x, y)) continue;
            uint8_t bits = 0;
            for (size_t i = 0; i < kSteps.size(); ++i) {
                const int dx = kSteps[i][0];
                const int dy = kSteps[i][1];
                if (!IsWalkable(x + dx, y + dy)) continue;
                // A diagonal step needs both side cells free: no corner is cut.
                if (dx != 0 && dy != 0 && (!IsWalkable(x + dx, y) || !IsWalkable(x, y + dy))) continue;
                // Bit i stands for kSteps[i]. In an open grid the corner cell (0, 0) allows steps
                // 0, 2 and 4, so its bits are 1 + 4 + 16 = 21. Steps off the grid never get a bit,
                // which is why the search needs no bounds checks.
                bits = static_cast<uint8_t>(bits | (1u << i));
            }
            moves_[static_cast<size_t>(Index(x, y))] = bits;
        }
    }
    movesStale_ = false;
}

bool PathGrid::FindPath(engine::Vector2 from, engine::Vector2 to, Path& out) {
    out.waypoints.clear();
    // Set first, so every early return reports failure; only a completed route clears it.
    out.error = true;
    const int start = NearestWalkable(from);
    const int goal = NearestWalkable(to);
    if (start < 0 || goal < 0) return false;

    const size_t cells = walkable_.size();
    if (movesStale_) UpdateMoves();
    // Runs on the first search and after a change of size. Zeroed stamps with search_ at 0 make
    // the next stamp 1, which matches no cell.
    if (cost_.size() != cells) {
        cost_.assign(cells, 0);
        parent_.assign(cells, -1);
        seen_.assign(cells, 0);
        closed_.assign(cells, 0);
        search_ = 0;
    }
    // A new stamp makes all earlier marks invalid at once, without clearing the arrays for each
    // search.
    if (++search_ == 0) {
        // The stamp wrapped: forget every old one.
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        search_ = 1;
    }
    open_.clear();
    // A min-heap on (f, h, cell): equal inputs expand cells in the same order.
    const auto later = [](const OpenEntry& a, const OpenEntry& b) {
        // The standard heap functions keep the largest element in front, so the comparison is
        // reversed to bring out the smallest.
        return a.key != b.key ? a.key > b.key : a.cell > b.cell;
    };
    const int goalX = goal % width_;
    const int goalY = goal / width_;
    // Raw views of the scratch: the loop below is the hot part of a request.
    int32_t* cost = cost_.data();
    int32_t* parent = parent_.data();
    uint32_t* seen = seen_.data();
    uint32_t* closed = closed_.data();
    const uint8_t* moves = moves_.data();
    const uint32_t stamp = search_;
    // Must stay in the order of kSteps, since the same bit number picks from both. With a width of
    // 10, step 5 (-1, 1) is an offset of 9.
    const std::array<int, 8> offset{1, -1, width_, -width_, width_ + 1, width_ - 1, -width_ + 1, -width_ - 1};
    const auto push = [&](int cell, int x, int y, int32_t g, int from) {
        seen[cell] = stamp;
        cost[cell] = g;
        parent[cell] = from;
        const int32_t h = Octile(x, y, goalX, goalY);
        // With g = 20 and h = 30 the high half is 50 and the low half 30, so the entry comes
        // before one with f = 50 and h = 40. A cell reached more cheaply is pushed again and its
        // older entry stays in the heap.
        open_.push_back({(static_cast<uint64_t>(g + h) << 32) | static_cast<uint32_t>(h), cell});
        std::push_heap(open_.begin(), open_.end(), later);
    };
    push(start, start % width_, start / width_, 0, -1);

    bool found = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const int c = open_.back().cell;
        open_.pop_back();
        if (closed[c] == stamp) continue; // an outdated copy
        closed[c] = stamp;
        // Tested when the cell is taken out, not when it is first reached: a cheaper way to the
        // goal may still turn up in between.
        if (c == goal) {
            found = true;
            break;
        }
        const uint8_t bits = moves[c];
        const int x = c % width_;
        const int y = c / width_;
        for (int i = 0; i < 8; ++i) {
            if (!(bits & (1u << i))) continue;
            const int n = c + offset[static_cast<size_t>(i)];
            if (closed[n] == stamp) continue;
            // Relies on kSteps listing its four straight steps first.
            const int32_t g = cost[c] + (i < 4 ? kStraight : kDiagonal);
            // An equal cost keeps the parent found first, so ties do not alter the route.
            if (seen[n] == stamp && cost[n] <= g) continue;
            push(n, x + kSteps[static_cast<size_t>(i)][0], y + kSteps[static_cast<size_t>(i)][1], g, c);
        }
    }
    if (!found) return false;

    trail_.clear();
    // The start cell is left out, so a route whose two ends snap to the same cell succeeds with no
    // waypoints.
    for (int cell = goal; cell != start; cell = parent_[static_cast<size_t>(cell)]) trail_.push_back(cell);
    out.waypoints.reserve(trail_.size());
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it) out.waypoints.push_back(CellCenter(*it % width_, *it / width_));
    out.error = false;
    return true;
}

} // namespace services
