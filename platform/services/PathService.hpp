#pragma once
// The scene's path-finding service: owns the grid and the queue of requests,
// and answers them in its per-frame tick.
//
// Put one on an object of the scene; requesters reach it through Instance
// (taken by the first one created, cleared when it is destroyed). With
// `gridLayout` set (width and height above 0) its Start builds the grid from the
// scene's walls, which exist by then; BuildGrid and SetGrid do it at any time.
//
// Each Update serves, first come first served, the requests made in earlier
// frames, until `frameBudgetMs` of the clock has gone (at least one per tick,
// so the queue always moves). A request never gets its answer in the frame it
// was made. In deterministic mode (tests) the clock is not read: every request
// from earlier frames is served in the next tick. The queue and the path
// handed to callbacks keep their memory, so a steady flow of requests
// allocates nothing. When the service goes, the requests it still holds are
// cancelled.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/services/PathGrid.hpp"
#include "platform/services/PathRequester.hpp"

namespace services {

class PathService : public engine::Component {
public:
    static inline engine::Handle<PathService> Instance;

    /// The grid Start builds from the scene's walls; none when its size is 0.
    PathGridLayout gridLayout;
    /// Clock time one tick may spend on requests.
    float frameBudgetMs = 1.0f;
    /// Serve every waiting request in the next tick without reading the clock.
    bool deterministic = false;

    void BuildGrid(const PathGridLayout& layout);
    void SetGrid(PathGrid grid);
    const PathGrid& grid() const { return grid_; }
    PathGrid& grid() { return grid_; }

    /// The clock the budget is measured on, in seconds (default: a steady
    /// real-time clock); tests inject their own.
    void SetClock(std::function<double()> nowSeconds);

    /// Requests waiting to be served (stale ones included until reached).
    size_t QueuedCount() const { return queue_.size() - head_; }
    /// Requests answered so far (stale ones skipped are not counted).
    uint64_t ServedCount() const { return served_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Serves the waiting requests made before this frame, within the budget
    /// unless deterministic; Update calls it.
    void Tick();

private:
    friend class PathRequester;
    struct Request {
        engine::Handle<PathRequester> requester;
        uint32_t generation = 0;
        int frame = 0;
    };
    void Enqueue(PathRequester* requester);
    bool Serve(const Request& request);

    PathGrid grid_;
    Path path_;
    std::vector<Request> queue_;
    size_t head_ = 0;
    std::function<double()> clock_;
    uint64_t served_ = 0;
};

} // namespace services
