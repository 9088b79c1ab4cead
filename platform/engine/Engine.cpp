/*
 * Runs the frame loop and owns the life cycle of game objects, components, delayed calls and
 * scenes. Each frame advances the clocks, then runs starts, fixed steps, updates, routines,
 * delayed calls and late updates in a fixed order, with destruction and scene loading at the end.
 * Callbacks may add, disable or destroy things at any point, so destruction is queued and marked
 * by destroyPending_, and the loops work on indexes, copies or handles. The tick lists and queues
 * hold raw component pointers, which must be erased before a component is freed.
 */
#include "platform/engine/Engine.hpp"

#include <algorithm>
#include <climits>

#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace engine {
namespace {
// The engine built last; each engine remembers the one before it and puts it back when destroyed,
// so engines must be destroyed in reverse order of construction.
Engine* gCurrent = nullptr;

template <class T>
void EraseValue(std::vector<T*>& v, const T* value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}
} // namespace

// A null clock gives a virtual one, which moves only when it is advanced.
Engine::Engine(std::unique_ptr<Clock> clock) : clock_(clock ? std::move(clock) : std::make_unique<VirtualClock>()) {
    previous_ = gCurrent;
    gCurrent = this;
    lastClock_ = clock_->NowMicros();
    frameReal_ = lastClock_;
    // Gives the initial scene id an empty name, so SceneNameOf finds an entry for it before a
    // scene has loaded.
    sceneNames_.emplace_back(activeSceneId_, "");
    // Room for a busy match's pending delayed calls (pooled effects each wait on one).
    invokes_.reserve(128);
    MainThreadQueue::Main().Clear();
}

Engine::~Engine() {
    // Script calls on the way out are guarded one by one; this catches what
    // the engine's own bookkeeping might still throw (out of memory).
    try {
        // Routines go first so that none is left to resume while the objects are torn down.
        routines_.Clear();
        for (GameObject* root : Roots()) QueueDestroy(root);
        RunDestruction();
        // Anything a destroy callback created on the way out.
        for (int guard = 0; !objects_.empty() && guard < 100; ++guard) {
            // Each round also destroys what the callbacks of the round before created; the limit
            // of 100 stops a callback that creates a new object every time.
            for (GameObject* root : Roots()) QueueDestroy(root);
            RunDestruction();
        }
    } catch (...) {
        ScriptGuard::Report(nullptr, "engine teardown", std::current_exception());
    }
    // Destroy callbacks may have started routines or posted work since the first clear.
    routines_.Clear();
    MainThreadQueue::Main().Clear();
    // Restored last, so callbacks during teardown still find this engine through Current().
    gCurrent = previous_;
}

Engine* Engine::Current() { return gCurrent; }

VirtualClock* Engine::virtualClock() const { return dynamic_cast<VirtualClock*>(clock_.get()); }

// ---- frame -----------------------------------------------------------------

void Engine::RunFrame() {
    // The order matters: the clocks move first because all later phases read this frame's times,
    // starts precede the ticks that require started_, and late updates see what updates, routines
    // and delayed calls did. Destruction waits until the scripts have run, and a new scene is
    // built only after that.
    AdvanceClocks();
    MainThreadQueue::Main().Deliver();
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::Input);
    RunUpdates();
    routines_.ResumeDue();
    RunInvokes();
    RunHooks(FramePhase::Animation);
    RunLateUpdates();
    RunHooks(FramePhase::EndOfFrame);
    RunDestruction();
    RunSceneLoad();
    Input::EndFrame();
    Screen::AdvanceFrame();
}

void Engine::Step(double seconds) {
    if (VirtualClock* vc = virtualClock()) {
        // Has to happen before RunFrame, which measures the frame's length as the clock's distance
        // from the last reading. With another kind of clock, the seconds argument has no effect.
        vc->Advance(seconds);
        // A virtual frame lasts at least as long as the transfers it waits for:
        // headless runs never outrun work on other threads.
        MainThreadQueue::Main().WaitForExternalPosts(seconds);
    }
    RunFrame();
}

void Engine::RunFrames(int count, double secondsPerFrame) {
    for (int i = 0; i < count; ++i) Step(secondsPerFrame);
}

// Tests the condition before each frame and once more after the last: with maxFrames 3 it runs at
// most three frames and tests up to four times. With maxFrames 0 it only tests.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames, double secondsPerFrame) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(secondsPerFrame);
    }
    return done();
}

// The clock moves while paused, and resuming resets lastClock_, so the background time is left out
// of the next frame's delta; only the final Step counts as a frame.
void Engine::SimulateBackground(double seconds, double secondsPerFrame) {
    SetApplicationPause(true);
    if (VirtualClock* vc = virtualClock()) vc->Advance(seconds);
    SetApplicationPause(false);
    Step(secondsPerFrame);
}

void Engine::AdvanceClocks() {
    const int64_t now = clock_->NowMicros();
    int64_t realDelta = now - lastClock_;
    // A clock that went backwards gives a frame of zero length, so the game times never decrease.
    if (realDelta < 0) realDelta = 0;
    lastClock_ = now;
    frameReal_ = now;
    // The cap applies to game time after the time scale; real time is as it was.
    unscaledDelta_ = realDelta;
    // Adding 0.5 rounds to the nearest microsecond: 16,667 at scale 0.5 gives 8,334. With a cap of
    // 100,000, a real frame of 500,000 at scale 1 moves time_ by 100,000 but unscaledTime_ by the
    // full 500,000.
    delta_ = std::min(static_cast<int64_t>(static_cast<double>(realDelta) * timeScale_ + 0.5), maximumDelta_);
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frameCount_;
}

void Engine::RunStarts() {
    startBatch_.clear();
    // Swapping empties the queue while reusing both buffers. Components queued by a Start call
    // below land in pendingStarts_ and wait for the next frame.
    startBatch_.swap(pendingStarts_);
    // Type order, queue order within a type; the check spares steady frames
    // the sort's buffer.
    const auto byOrder = [](const Component* a, const Component* b) { return a->executionOrder() < b->executionOrder(); };
    if (!std::is_sorted(startBatch_.begin(), startBatch_.end(), byOrder))
        std::stable_sort(startBatch_.begin(), startBatch_.end(), byOrder);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* c = startBatch_[i];
        // State may have changed since queueing, so it is checked again here. The started_ test
        // also covers a component queued twice, and a disabled one is dropped without being marked
        // as started.
        if (!c || c->started_ || c->destroyPending_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so Start cannot run a second time whatever happens inside it.
        c->started_ = true;
        ScriptGuard::Call(c, "Start", [c] { c->Start(); });
    }
    startBatch_.clear();
}

void Engine::RunFixedSteps() {
    // Game time that does not fill a whole step is carried over: with steps of 20,000, a frame of
    // 50,000 runs two steps and leaves 10,000 for the next frame.
    fixedAccumulator_ += delta_;
    // Bounds the loop even if a step's scripts change the timing: a maximum delta of 100,000 and a
    // step of 20,000 allow six steps.
    const int64_t maxSteps = maximumDelta_ / fixedDelta_ + 1;
    int64_t steps = 0;
    while (fixedAccumulator_ >= fixedDelta_ && steps < maxSteps) {
        inFixedStep_ = true;
        RunFixedUpdates();
        RunHooks(FramePhase::Physics);
        ++fixedStepCount_;
        routines_.ResumeAfterFixedStep();
        inFixedStep_ = false;
        fixedAccumulator_ -= fixedDelta_;
        ++steps;
    }
    // Reached with more than one step left only when the limit ended the loop. Whole steps are
    // dropped and the remainder kept: 50,000 becomes 10,000 with a step of 20,000.
    if (fixedAccumulator_ > fixedDelta_) fixedAccumulator_ = fixedAccumulator_ % fixedDelta_;
}

void Engine::RunTicks(std::vector<Component*>& list, void (Component::*tick)(), const char* call) {
    // The list is read by index because a tick may create components and so grow it, which would
    // invalidate iterators. Newly added ones have not started and are skipped by the test below.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        Component* c = list[i];
        // destroyPending_ matters here because a component destroyed earlier in the frame stays in
        // the list until RunDestruction.
        if (!c->started_ || c->destroyPending_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        ScriptGuard::Call(c, call, [c, tick] { (c->*tick)(); });
    }
}

void Engine::RunUpdates() { RunTicks(updates_, &Component::Update, "Update"); }
void Engine::RunFixedUpdates() { RunTicks(fixedUpdates_, &Component::FixedUpdate, "FixedUpdate"); }
void Engine::RunLateUpdates() { RunTicks(lateUpdates_, &Component::LateUpdate, "LateUpdate"); }

namespace {
const char* HookCall(FramePhase phase) {
    switch (phase) {
    case FramePhase::Physics: return "physics hook";
    case FramePhase::Input: return "input hook";
    case FramePhase::Animation: return "animation hook";
    case FramePhase::EndOfFrame: return "end-of-frame hook";
    }
    return "hook";
}
} // namespace

// The depth counter tells RemoveHook that a run is in progress, so entries are erased only when
// the outermost run has ended. Hooks added during a run are not called in that run, since the
// count is taken up front.
void Engine::RunHooks(FramePhase phase) {
    ++runningHooks_;
    const size_t count = hooks_.size();
    // In place: a deque keeps its elements where they are when a hook adds
    // hooks, and removal during the run only marks.
    for (size_t i = 0; i < count && i < hooks_.size(); ++i) {
        Hook& hook = hooks_[i];
        if (hook.phase == phase && !hook.removed && hook.fn) ScriptGuard::Call(nullptr, HookCall(phase), hook.fn);
    }
    --runningHooks_;
    if (runningHooks_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHookId_, phase, std::move(fn), false});
    // Returns the id just stored, then moves on to the next; ids are not reused after removal.
    return nextHookId_++;
}

void Engine::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
    // Erasing during a run would shift the entries under the loop in RunHooks, so in that case the
    // mark is enough and RunHooks cleans up.
    if (runningHooks_ == 0)
        hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
}

// ---- application -----------------------------------------------------------

void Engine::SetApplicationPause(bool paused) {
    // Repeated reports of the same state are ignored, so components get one callback per change.
    if (paused == paused_) return;
    paused_ = paused;
    Application::SetPauseState(paused);
    // The time spent in the background is not a frame step.
    if (!paused) lastClock_ = clock_->NowMicros();
    ForEachLiveComponent("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

// Unlike pausing, this has no test for an unchanged state: each call reaches the live components.
void Engine::SetApplicationFocus(bool focused) {
    Application::SetFocusState(focused);
    ForEachLiveComponent("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::ForEachLiveComponent(std::string_view call, const std::function<void(Component&)>& fn) {
    // Handles: a callback may destroy objects or create new ones.
    std::vector<Handle<GameObject>> snapshot(objects_.begin(), objects_.end());
    for (const auto& handle : snapshot) {
        GameObject* go = handle.Get();
        if (!go || go->destroyPending_ || !go->activeInHierarchy_) continue;
        // Indexed and measured anew each round, because a callback may add components to this
        // object.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_ && c->enabled_ && !c->destroyPending_) ScriptGuard::Call(c, call, [&] { fn(*c); });
        }
    }
}

// ---- objects ---------------------------------------------------------------

void Engine::Register(GameObject* go) { objects_.push_back(go); }

namespace {
// Type order first, then creation order (the lists are built in creation order).
void InsertInOrder(std::vector<Component*>& list, Component* c) {
    const int order = c->executionOrder();
    // upper_bound places the newcomer after those of equal order: adding order 0 to a list with
    // orders 0, 0, 5 puts it third.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const Component* other) { return o < other->executionOrder(); });
    list.insert(at, c);
}
} // namespace

void Engine::RegisterTicks(Component* c) {
    if (c->ticks_.update) InsertInOrder(updates_, c);
    if (c->ticks_.fixedUpdate) InsertInOrder(fixedUpdates_, c);
    if (c->ticks_.lateUpdate) InsertInOrder(lateUpdates_, c);
}

void Engine::QueueStart(Component* c) { pendingStarts_.push_back(c); }

// Brings a component to life as far as its state allows: Awake once, then OnEnable, then a place
// in the start queue. It can be called again safely for later activations, since awoken_ and
// enabledCalled_ record what has been done.
void Engine::Wake(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->destroyPending_ || !go->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        ScriptGuard::Call(c, "Awake", [c] { c->Awake(); });
        // Awake may have deactivated or destroyed its own object, in which case OnEnable must not
        // follow.
        if (!go->activeInHierarchy_ || c->destroyPending_) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        ScriptGuard::Call(c, "OnEnable", [c] { c->OnEnable(); });
        // A component that is enabled again after it has started does not get a second Start.
        if (!c->started_) QueueStart(c);
    }
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction() {
    // Only the outermost scope wakes the batch, so nested builds finish as a whole first. A call
    // without a matching begin is ignored.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<Component*> batch;
    // Taken out before waking, because Awake may open a new construction scope and fill
    // deferredWakes_ again.
    batch.swap(deferredWakes_);
    SortForWaking(batch);
    for (Component* c : batch) Wake(c);
}

void Engine::SortForWaking(std::vector<Component*>& batch) const {
    // Key: type order, then the place in the built tree walked parent first
    // (roots in creation order, siblings by index, components in add order).
    struct Keyed {
        Component* c;
        std::vector<size_t> key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(batch.size());
    for (Component* c : batch) {
        Keyed k{c, {}};
        const GameObject* go = c->gameObject_;
        const auto& comps = go->components_;
        size_t own = 0;
        while (own < comps.size() && comps[own].get() != c) ++own;
        // The key is collected from the inside out and reversed below. The second component on the
        // third child of the root at place 4, with order 0, ends up as order key, 4, 2, 1.
        k.key.push_back(own);
        const Transform* t = go->transform_;
        for (; t->parent(); t = t->parent()) k.key.push_back(static_cast<size_t>(t->GetSiblingIndex()));
        const auto at = std::find(objects_.begin(), objects_.end(), t->gameObject());
        k.key.push_back(static_cast<size_t>(at - objects_.begin()));
        // Shifts the signed order into the unsigned range so that negative orders sort first: -1
        // becomes 2,147,483,647 and 0 becomes 2,147,483,648.
        k.key.push_back(static_cast<size_t>(static_cast<int64_t>(c->executionOrder()) - INT32_MIN));
        std::reverse(k.key.begin(), k.key.end());
        keyed.push_back(std::move(k));
    }
    // A parent's key is a prefix of its children's: parents come first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
        const size_t n = std::min(a.key.size(), b.key.size());
        // Stops before the shorter key's last element, which is a component's place on its object
        // and must not be compared with a sibling index.
        for (size_t i = 1; i < n - 1; ++i)
            if (a.key[i] != b.key[i]) return a.key[i] < b.key[i];
        // Same object path up to the shorter one: the shorter (the parent) first.
        if (a.key.size() != b.key.size()) return a.key.size() < b.key.size();
        return a.key.back() < b.key.back();
    });
    for (size_t i = 0; i < batch.size(); ++i) batch[i] = keyed[i].c;
}

void Engine::DeferWake(Component* c) { deferredWakes_.push_back(c); }

ConstructionScope::ConstructionScope() {
    if (Engine* e = Engine::Current()) e->BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
    if (Engine* e = Engine::Current()) e->EndConstruction();
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_)
        if (!go->transform_->parent()) roots.push_back(go);
    return roots;
}

// Counts the roots ahead of the object in objects_. An object that is not a root gives the total
// number of roots.
int Engine::RootIndexOf(const GameObject* go) const {
    int index = 0;
    for (GameObject* other : objects_) {
        if (other->transform_->parent()) continue;
        if (other == go) return index;
        ++index;
    }
    return index;
}

void Engine::SetRootIndex(GameObject* go, int index) {
    // Removed before counting, so the index refers to the other roots: moving A to 1 in A, B, C
    // leaves B, C and inserts before C, giving B, A, C. An index that no remaining root has,
    // including a negative one, puts the object at the end.
    objects_.erase(std::remove(objects_.begin(), objects_.end(), go), objects_.end());
    int rootsSeen = 0;
    auto it = objects_.begin();
    for (; it != objects_.end(); ++it) {
        if ((*it)->transform_->parent()) continue;
        if (rootsSeen == index) break;
        ++rootsSeen;
    }
    objects_.insert(it, go);
}

namespace {
// Lists each parent before its children; DestroyNow walks the result backwards to delete children
// first.
void MarkSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) MarkSubtree(child->gameObject(), out);
}
} // namespace

void Engine::QueueDestroy(GameObject* go) {
    if (go->destroyPending_) return; // already queued, itself or with an ancestor
    std::vector<GameObject*> subtree;
    MarkSubtree(go, subtree);
    // The whole subtree is marked at once, so its components stop ticking right away although the
    // objects live until RunDestruction. Only the top object is queued, since DestroyNow collects
    // the rest.
    for (GameObject* g : subtree) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
    }
    destroyQueue_.emplace_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void Engine::QueueDestroyAfter(GameObject* go, float delaySeconds) {
    // Measured in game time, so it slows with the time scale and halts at scale 0. A delay of 1.5
    // seconds is due 1,500,000 microseconds from now; RunInvokes does the check.
    delayedDestroys_.push_back({Handle<GameObject>(go), time_ + static_cast<int64_t>(delaySeconds * 1e6 + 0.5)});
}

void Engine::RunDestruction() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may queue more. Each
    // round swaps a queue out first, so those additions do not disturb the loop over it.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const auto& c : components)
            if (Component* live = c.Get()) DestroyComponentNow(live);
        std::vector<Handle<GameObject>> objects;
        objects.swap(destroyQueue_);
        // Handles: an entry whose object went with an ancestor reads empty.
        for (const auto& go : objects)
            if (GameObject* live = go.Get()) DestroyNow(live);
    }
}

namespace {
// Runs the deepest objects first, with siblings and components in reverse order. Components that
// never had Awake get no OnDestroy.
void CallOnDestroy(GameObject* go) {
    const auto& children = go->transform()->children();
    for (size_t i = children.size(); i-- > 0;) CallOnDestroy(children[i]->gameObject());
    const auto& comps = go->components();
    for (size_t i = comps.size(); i-- > 0;) {
        Component* c = comps[i].get();
        if (c->awoken()) ScriptGuard::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}
} // namespace

void Engine::DestroyNow(GameObject* go) {
    // OnDisable, children first, and their routines stop.
    go->RefreshActiveInHierarchy(false);
    std::vector<GameObject*> subtree;
    MarkSubtree(go, subtree);
    // Routines stop before OnDestroy is called, while the components they are tied to still exist.
    for (GameObject* g : subtree)
        for (auto& c : g->components_) routines_.StopAllTiedTo(c.get());
    CallOnDestroy(go);
    // The subtree again: a destroy callback may have reparented something.
    subtree.clear();
    MarkSubtree(go, subtree);
    // A surviving parent must not keep a pointer to a transform that is about to be deleted.
    go->transform_->DetachFromParent();
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            Component* comp = c.get();
            // Everything that holds a raw pointer to the component is cleared before the deletes
            // below; a new list of that kind must be added here and in DestroyComponentNow.
            CancelAllInvokes(comp);
            EraseValue(updates_, comp);
            EraseValue(fixedUpdates_, comp);
            EraseValue(lateUpdates_, comp);
            EraseValue(pendingStarts_, comp);
            EraseValue(deferredWakes_, comp);
        }
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](GameObject* g) { return std::find(subtree.begin(), subtree.end(), g) != subtree.end(); }),
                   objects_.end());
    // Children before parents.
    for (size_t i = subtree.size(); i-- > 0;) {
        // Cuts the links in both directions before the delete, so a destructor finds no relatives
        // to follow.
        subtree[i]->transform_->children_.clear();
        subtree[i]->transform_->parent_ = nullptr;
        delete subtree[i];
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    // OnDisable pairs with an earlier OnEnable: a component that was never enabled does not get
    // it.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        ScriptGuard::Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    routines_.StopAllTiedTo(c);
    if (c->awoken_) ScriptGuard::Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    CancelAllInvokes(c);
    EraseValue(updates_, c);
    EraseValue(fixedUpdates_, c);
    EraseValue(lateUpdates_, c);
    EraseValue(pendingStarts_, c);
    EraseValue(deferredWakes_, c);
    auto& comps = go->components_;
    // Erasing the owning pointer frees the component, so this has to be the last step.
    comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                comps.end());
}

// ---- delayed calls -----------------------------------------------------------

void Engine::ScheduleInvoke(Component* owner, int methodIndex, float delay, float repeat) {
    // A negative delay counts as zero. A delay of 0.5 and a repeat of 2 become 500,000 and
    // 2,000,000 microseconds, while a negative repeat becomes -1, the mark of a single call.
    const int64_t delayMicros = static_cast<int64_t>(std::max(0.0f, delay) * 1e6 + 0.5);
    const int64_t repeatMicros = repeat < 0 ? -1 : static_cast<int64_t>(repeat * 1e6 + 0.5);
    invokes_.push_back({Handle<Component>(owner), methodIndex, time_ + delayMicros, repeatMicros, frameCount_, false});
}

namespace {
// Matches every method of an owner; real method indexes must not be negative one.
constexpr int kAnyMethod = -1;
}

void Engine::CancelInvokes(const Component* owner, int methodIndex) {
    for (auto& entry : invokes_)
        if (!entry.cancelled && entry.owner.Get() == owner && (methodIndex == kAnyMethod || entry.method == methodIndex))
            entry.cancelled = true;
}

void Engine::CancelAllInvokes(const Component* owner) { CancelInvokes(owner, kAnyMethod); }

bool Engine::HasInvoke(const Component* owner, int methodIndex) const {
    for (const auto& entry : invokes_)
        if (!entry.cancelled && entry.owner.Get() == owner && (methodIndex == kAnyMethod || entry.method == methodIndex))
            return true;
    return false;
}

bool Engine::HasAnyInvoke(const Component* owner) const { return HasInvoke(owner, kAnyMethod); }

void Engine::RunInvokes() {
    // Calls scheduled from within a delayed call are added beyond this count and wait for a later
    // frame.
    const size_t count = invokes_.size();
    bool anyCancelled = false;
    for (size_t i = 0; i < count; ++i) {
        InvokeEntry& entry = invokes_[i];
        if (entry.cancelled) {
            anyCancelled = true;
            continue;
        }
        Component* owner = entry.owner.Get();
        if (!owner || owner->destroyPending_) {
            entry.cancelled = true;
            anyCancelled = true;
            continue;
        }
        // A call never runs in the frame that scheduled it, even with zero delay.
        if (frameCount_ <= entry.scheduledFrame || time_ < entry.due) continue;
        const int method = entry.method;
        if (entry.repeat >= 0) {
            // Advances from the due time rather than from now, so the rhythm does not drift. A
            // call due at 1.0 s repeating every 0.1 s, first reached at 1.35 s, runs once and is
            // next due at 1.1 s, catching up by one call per frame. A repeat of zero moves by one
            // microsecond.
            entry.due += std::max<int64_t>(entry.repeat, 1);
        } else {
            // Marked before the call, so a method that asks whether it is still scheduled gets no
            // for this entry, and one that schedules itself anew adds a fresh entry.
            entry.cancelled = true;
            anyCancelled = true;
        }
        // May push to invokes_: do not hold `entry` past here.
        ScriptGuard::Call(
            owner, [owner, method] { return "delayed call '" + owner->InvokableName(method) + "'"; },
            [owner, method] { owner->CallInvokable(method); });
    }
    if (anyCancelled)
        invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                       invokes_.end());
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_)
            if (time_ >= d.due && d.target) {
                GameObject::Destroy(d.target.Get());
                d.target.Reset();
            }
        // Also drops entries whose object was destroyed by other means before its time came.
        delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                              [](const DelayedDestroy& d) { return !d.target; }),
                               delayedDestroys_.end());
    }
}

// ---- scenes ----------------------------------------------------------------

void Engine::RegisterScene(std::string name, std::function<void()> build) {
    for (auto& s : scenes_)
        if (s.name == name) {
            // Registering a name again replaces its build function, so names stay unique in the
            // list.
            s.build = std::move(build);
            return;
        }
    scenes_.push_back({std::move(name), std::move(build)});
}

bool Engine::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

void Engine::RequestSceneLoad(std::string name, std::shared_ptr<SceneLoadOperation> op) {
    // The frame number lets a load with an operation wait for a later frame; a load without one
    // can run at the end of the current frame.
    pendingLoads_.push_back({std::move(name), std::move(op), frameCount_});
}

const std::string& Engine::SceneNameOf(int sceneId) const {
    for (const auto& [id, name] : sceneNames_)
        if (id == sceneId) return name;
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const std::string kNone;
    return kNone;
}

int Engine::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    sceneListeners_.push_back({nextListenerId_, true, std::move(fn)});
    return nextListenerId_++;
}

int Engine::AddSceneUnloadedListener(std::function<void(const std::string&)> fn) {
    sceneListeners_.push_back({nextListenerId_, false, std::move(fn)});
    return nextListenerId_++;
}

void Engine::RemoveSceneListener(int id) {
    sceneListeners_.erase(std::remove_if(sceneListeners_.begin(), sceneListeners_.end(),
                                         [id](const SceneListener& l) { return l.id == id; }),
                          sceneListeners_.end());
}

void Engine::UnloadActiveScene() {
    // Again for what OnDestroy created on the way out: it belongs to the old scene.
    for (int round = 0; round < 100; ++round) {
        bool queued = false;
        for (GameObject* root : Roots())
            if (!root->persistent_ && !root->destroyPending_) {
                QueueDestroy(root);
                queued = true;
            }
        if (!queued) break;
        RunDestruction();
    }
    const std::string old = activeScene_;
    if (old.empty()) return; // nothing was loaded yet
    // A copy, since a listener may add or remove listeners while being called.
    const auto listeners = sceneListeners_;
    for (const auto& l : listeners)
        if (!l.loaded && l.fn) ScriptGuard::Call(nullptr, "scene unloaded listener", [&] { l.fn(old); });
}

void Engine::RunSceneLoad() {
    if (pendingLoads_.empty()) return;
    // Loads run in request order, at most one per frame; an operation that does not yet allow
    // activation also holds back those behind it.
    PendingLoad& first = pendingLoads_.front();
    if (first.op) {
        if (frameCount_ <= first.requestFrame) return;
        first.op->SetProgress(0.9f);
        if (!first.op->allowSceneActivation) return;
    }
    // Moved out and erased before scripts run, because a build function or listener may request
    // another load and change the list. The reference above must not be used after this.
    PendingLoad load = std::move(first);
    pendingLoads_.erase(pendingLoads_.begin());

    const SceneEntry* entry = nullptr;
    for (const auto& s : scenes_)
        if (s.name == load.name) entry = &s;
    // Checked before unloading, so a request for an unknown name leaves the current scene in
    // place.
    if (!entry) {
        Log::Error("Scene '" + load.name + "' is not registered");
        if (load.op) load.op->Fail("scene not registered: " + load.name);
        return;
    }
    // A copy, since callbacks during the unload or build may register scenes and so replace or
    // move the entry.
    const std::function<void()> build = entry->build;

    UnloadActiveScene();
    activeSceneId_ = nextSceneId_++;
    activeScene_ = load.name;
    sceneNames_.emplace_back(activeSceneId_, activeScene_);
    buildingSceneId_ = activeSceneId_;
    {
        // Holds back waking until the build is complete, so Awake sees the finished tree. The
        // block closes before buildingSceneId_ is reset, so the waking still falls under the new
        // scene's id.
        ConstructionScope scope;
        if (build) ScriptGuard::Call(nullptr, [&] { return "building scene '" + activeScene_ + "'"; }, build);
    }
    buildingSceneId_ = 0;
    Log::Debug("Scene loaded: " + activeScene_);
    const auto listeners = sceneListeners_;
    for (const auto& l : listeners)
        if (l.loaded && l.fn) ScriptGuard::Call(nullptr, "scene loaded listener", [&] { l.fn(activeScene_); });
    // Reported last, when the objects are awake and the loaded listeners have run. The new
    // components get Start in the next frame, as this frame's starts are over.
    if (load.op) load.op->Succeed();
}

} // namespace engine
