#pragma once
// A walking character's access to the scene's path-finding service: one
// request at a time, answered on a later frame by the service's tick.
//
// An answer never reaches a requester that was cancelled, disabled, hidden
// (its object deactivated), destroyed or given a newer request since it
// asked: each of those bumps the requester's generation (or is checked when
// the answer is due), and the service delivers only to the generation that
// asked. A character that is re-spawned without being hidden calls Cancel
// first.
//
// The Path given to the callback belongs to the service and is valid only
// during the call: the caller copies the waypoints into a vector of its own
// (reserved once), which is how it holds its current path and lets go of the
// previous one. An error path says no route was found; the caller keeps
// walking the path it holds.
//
// Keep the callback's captures small (a pointer or a Handle): they then fit in
// the function's own storage and a request allocates nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector2.hpp"

namespace services {

/// A computed route: waypoints in world units, from the first step after the
/// start cell to the end cell's centre. `error` when no route exists or the
/// scene has no grid.
struct Path {
    bool error = false;
    std::vector<engine::Vector2> waypoints;
};

class PathService;

class PathRequester : public engine::Component {
public:
    using Callback = std::function<void(const Path&)>;

    /// Queues a path from `from` to `to` with the scene's PathService
    /// (PathService::Instance); a request still queued is replaced. Without a
    /// service it logs an error and stays done.
    void StartPath(engine::Vector2 from, engine::Vector2 to, Callback onComplete);
    /// False while a request is queued.
    bool IsDone() const { return !pending_; }
    /// Drops the queued request, if any: its answer will not be delivered.
    void Cancel();
    /// Bumped by every StartPath, Cancel and disable.
    uint32_t generation() const { return generation_; }

    void OnDisable() override;

private:
    friend class PathService;
    Callback onComplete_;
    engine::Vector2 from_;
    engine::Vector2 to_;
    uint32_t generation_ = 0;
    bool pending_ = false;
};

} // namespace services
