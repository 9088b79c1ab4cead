/*
 * Queues requests with the generation and frame they were made in, and answers them from Update.
 * The queue is a vector read through head_: served entries stay in place until all are consumed,
 * then it is cleared and keeps its memory. Serve checks that a request is still current, searches
 * into the shared path_ and runs the callback, which may itself queue more requests.
 */
#include "platform/services/PathService.hpp"

#include <chrono>

#include "platform/engine/ScriptGuard.hpp"
#include "platform/engine/Time.hpp"

namespace services {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void PathService::Awake() {
    if (!Instance) Instance = this;
    queue_.reserve(64);
    path_.waypoints.reserve(256);
}

void PathService::Start() {
    if (gridLayout.width > 0 && gridLayout.height > 0) BuildGrid(gridLayout);
}

void PathService::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
    // Nobody will answer these: their requesters may ask again elsewhere.
    for (size_t i = head_; i < queue_.size(); ++i) {
        PathRequester* requester = queue_[i].requester.Get();
        // A requester that has asked again since this entry was queued has a new generation, and
        // that newer request must not be cancelled on behalf of the old entry.
        if (requester && requester->pending_ && requester->generation_ == queue_[i].generation) requester->Cancel();
    }
    queue_.clear();
    head_ = 0;
}

void PathService::BuildGrid(const PathGridLayout& layout) { grid_ = PathGrid::FromWalls(layout); }

void PathService::SetGrid(PathGrid grid) { grid_ = std::move(grid); }

void PathService::SetClock(std::function<double()> nowSeconds) { clock_ = std::move(nowSeconds); }

void PathService::Enqueue(PathRequester* requester) {
    if (head_ > 0 && head_ == queue_.size()) {
        queue_.clear();
        head_ = 0;
    }
    queue_.push_back({requester, requester->generation_, engine::Time::frameCount()});
}

void PathService::Update() { Tick(); }

void PathService::Tick() {
    const int frame = engine::Time::frameCount();
    const double started = deterministic ? 0.0 : (clock_ ? clock_() : SteadySeconds());
    const double budget = static_cast<double>(frameBudgetMs) / 1000.0;
    while (head_ < queue_.size()) {
        // First come first served, so everything behind a request of this
        // frame is of this frame too.
        if (queue_[head_].frame >= frame) break;
        // Copied, and head_ moved on, before serving: the callback may call Enqueue, which can
        // reallocate or clear queue_.
        const Request request = queue_[head_++];
        // A stale request is skipped without reading the clock.
        if (!Serve(request)) continue;
        if (deterministic) continue;
        const double now = clock_ ? clock_() : SteadySeconds();
        // Checked after serving, so a tick can overrun: with a 1 ms budget and 0.4 ms per request,
        // three are served.
        if (now - started >= budget) break;
    }
    if (head_ == queue_.size()) {
        queue_.clear();
        head_ = 0;
    }
}

bool PathService::Serve(const Request& request) {
    PathRequester* requester = request.requester.Get();
    if (!requester || !requester->pending_ || requester->generation_ != request.generation) return false;
    if (!requester->isActiveAndEnabled() || requester->isDestroyPending() || requester->gameObject()->isDestroyPending()) {
        // Clears pending_ as well, so IsDone does not stay false for a request that gets no
        // answer.
        requester->Cancel();
        return false;
    }
    if (grid_.empty()) {
        path_.waypoints.clear();
        path_.error = true;
    } else {
        grid_.FindPath(requester->from_, requester->to_, path_);
    }
    // Cleared before the callback, so that a StartPath made inside it leaves the requester
    // pending.
    requester->pending_ = false;
    ++served_;
    // Moved out first: the callback may start the next request on the same
    // requester, which replaces the stored one.
    PathRequester::Callback callback = std::move(requester->onComplete_);
    requester->onComplete_ = nullptr;
    if (callback) engine::ScriptGuard::Call(requester, "OnPathComplete", [&] { callback(path_); });
    return true;
}

} // namespace services
