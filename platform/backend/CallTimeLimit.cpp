/*
 * Keeps one list of unanswered calls per engine and fails those whose deadline has passed. `Watch`
 * adds a call to the current engine's list, and a hook in that engine's input phase runs `Check`
 * over the list each frame. The limit in seconds is shared by all engines, while the lists belong
 * to the hooks.
 */
#include "platform/backend/CallTimeLimit.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"

namespace backend {
namespace {

// One watched call; `deadline` is an absolute time on the `realtimeSinceStartup` clock, not a
// remaining duration.
struct Pending {
    double deadline = 0;
    std::function<bool()> answered;
    std::function<void()> expire;
};
using PendingList = std::vector<Pending>;

// The list lives in the engine's hook: when the engine goes, its calls go with it.
struct Watcher {
    // Used only to compare addresses, never dereferenced, so it may outlive the engine it points
    // to.
    engine::Engine* engine = nullptr;
    std::weak_ptr<PendingList> pending;
};

struct State {
    double seconds = CallTimeLimit::kDefaultSeconds;
    std::vector<Watcher> watchers;
};
State& TheState() {
    static State state;
    return state;
}

// An answered call is dropped whatever its deadline. With the default limit, a call watched at
// 12.0 s has its deadline at 42.0 s: it stays at 41.9 and expires on the first check at 42.0 or
// later.
void Check(PendingList& pending) {
    const double now = engine::Time::realtimeSinceStartup();
    PendingList due;
    std::erase_if(pending, [&](Pending& p) {
        if (p.answered()) return true;
        if (now < p.deadline) return false;
        due.push_back(std::move(p));
        return true;
    });
    // Runs only after the sweep has finished, because an `expire` that starts and watches another
    // call would add to `pending` while it is being traversed.
    for (Pending& p : due) p.expire();
}

std::shared_ptr<PendingList> PendingOf(engine::Engine& e) {
    auto& watchers = TheState().watchers;
    // Stale entries must go before the search: a new engine can be created at the address of a
    // destroyed one, and matching the old entry would return a null list.
    std::erase_if(watchers, [](const Watcher& w) { return w.pending.expired(); });
    for (const Watcher& w : watchers)
        if (w.engine == &e) return w.pending.lock();
    auto pending = std::make_shared<PendingList>();
    // The hook's copy of the pointer is the one that keeps the list alive between calls. It is
    // added only when the engine has no list yet, so each list is checked by a single hook.
    e.AddHook(engine::FramePhase::Input, [pending] { Check(*pending); });
    watchers.push_back({&e, pending});
    return pending;
}

} // namespace

double CallTimeLimit::Seconds() { return TheState().seconds; }
void CallTimeLimit::SetSeconds(double seconds) { TheState().seconds = seconds; }
void CallTimeLimit::ResetForTests() { TheState().seconds = kDefaultSeconds; }

void CallTimeLimit::Watch(std::function<bool()> answered, std::function<void()> expire) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The deadline is fixed here, so a later `SetSeconds` changes the limit of calls watched
    // afterwards but not of those already waiting.
    PendingOf(*e)->push_back(
        {engine::Time::realtimeSinceStartup() + TheState().seconds, std::move(answered), std::move(expire)});
}

} // namespace backend
