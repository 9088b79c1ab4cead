/*
 * Keeps each routine in a slot of states_, named by index and generation, and moves it from wait
 * to wait. Starting one fills a slot and runs the body at once; when it suspends, the awaiter
 * writes into the slot what it waits for. ResumeDue and ResumeAfterFixedStep later test those
 * waits and resume the frames that are due. A routine that completes or is stopped goes through
 * Finish, which destroys the frame, retires the generation and may resume a waiting parent. Its
 * index stays in active_ until Compact, at the end of ResumeDue, makes the slot reusable.
 */
#include "platform/engine/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/engine/AsyncOperation.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace engine {

// ---- Routine -------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // The routine ends here (its frame is at its final suspend).
    ScriptGuard::Report(state ? state->owner.Get() : nullptr, "routine step", std::current_exception());
}

// The frame held so far is destroyed before the new one is taken over, and o is emptied so that
// one object owns the frame. Without the self check, assigning a routine to itself would destroy
// its own frame.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false lets the parent carry on at once, true leaves it suspended. With no engine or no
// parent state nothing could ever resume the child, so it is destroyed unrun and the parent goes
// on.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Engine* e = Engine::Current();
    RoutineState* state = parent.promise().state;
    if (!e || !state) {
        child.destroy();
        return false;
    }
    // Ends in its first step: the parent goes on without suspending.
    return e->routines().StartChild(child, state);
}

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    return e && e->routines().IsRunning(*this);
}

bool WaitForAsync::await_ready() const noexcept { return !op || op->IsDone(); }

namespace {
// Stamps the wait with the current frame, which IsDue uses to hold it back until a later one. Null
// means there is no slot to write to, and the callers then record nothing.
RoutineState* WaitingState(Routine::Handle h, detail::WaitKind kind) {
    RoutineState* s = h.promise().state;
    Engine* e = Engine::Current();
    if (!s || !e) return nullptr;
    s->wait = kind;
    s->startFrame = e->frameCount();
    return s;
}
} // namespace

void detail::SetWait(Routine::Handle h, WaitKind kind, double seconds, RoutineHandle target) {
    RoutineState* s = WaitingState(h, kind);
    if (!s) return;
    const Engine* e = Engine::Current();
    s->target = target;
    // The cast truncates, so half a microsecond is added away from zero first to round to nearest:
    // 1.0000007 s becomes 1000000.7, then 1000001.2, then 1000001.
    const int64_t micros = static_cast<int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
    if (kind == WaitKind::GameTime) s->until = e->timeMicros() + micros;
    else if (kind == WaitKind::FixedStep) s->until = static_cast<int64_t>(e->fixedStepCount());
    else if (kind == WaitKind::RealTime) s->until = e->frameRealMicros() + micros;
}

void detail::SetPredicateWait(Routine::Handle h, WaitKind kind, WaitPredicate predicate) {
    if (RoutineState* s = WaitingState(h, kind)) s->predicate = std::move(predicate);
}

void detail::SetAsyncWait(Routine::Handle h, std::shared_ptr<AsyncOperation> op) {
    if (RoutineState* s = WaitingState(h, WaitKind::Async)) s->op = std::move(op);
}

// ---- RoutineScheduler ----------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (uint32_t i = 1; i < states_.size(); ++i) {
        RoutineState& s = states_[i];
        if (s.alive && s.frame) s.frame.destroy();
        // The generation outlives the reset, one higher, so that handles given out before the
        // clear no longer resolve.
        const uint32_t generation = s.generation + 1;
        s = RoutineState{};
        s.generation = generation;
    }
    active_.clear();
    free_.clear();
    releasedSinceCompaction_.clear();
    // Pushed from high to low because Allocate pops from the back: slot 1 is handed out first
    // again.
    for (uint32_t i = static_cast<uint32_t>(states_.size()) - 1; i >= 1; --i) free_.push_back(i);
}

uint32_t RoutineScheduler::Allocate(Routine::Handle frame, Component* owner) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(states_.size());
        states_.emplace_back();
    }
    RoutineState& s = states_[index];
    const uint32_t generation = s.generation;
    s = RoutineState{};
    s.generation = generation;
    s.selfIndex = index;
    s.frame = frame;
    s.owner = Handle<Component>(owner);
    s.self = HandleCast<Component>(Handle<Object>(Object::Resolve(frame.promise().selfIndex, frame.promise().selfGeneration)));
    // The self handle is kept only when it differs from the owner, so a component running its own
    // member routine is counted once. Finish lowers the count through the same two handles, which
    // keeps both sides balanced.
    if (Component* self = s.self.Get(); self && self != owner) ++self->routineCount_;
    else s.self.Reset();
    s.alive = true;
    // The promise keeps a raw pointer to the slot. This holds because growing a deque at its end
    // does not move its elements.
    frame.promise().state = &s;
    active_.push_back(index);
    return index;
}

// A slot is reused, so the index alone proves nothing: once the routine in slot 5 at generation 3
// ends, the slot moves to 4 and the pair (5, 3) gives null. Index 0 stands for no routine.
RoutineState* RoutineScheduler::Resolve(uint32_t index, uint32_t generation) {
    if (index == 0 || index >= states_.size()) return nullptr;
    RoutineState& s = states_[index];
    return s.alive && s.generation == generation ? &s : nullptr;
}

// A routine asked to stop counts as ended here, even while its last step is still on the stack.
bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    if (h.index_ == 0 || h.index_ >= states_.size()) return false;
    const RoutineState& s = states_[h.index_];
    return s.alive && s.generation == h.generation_ && !s.stopRequested;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    const uint32_t index = Allocate(frame, owner);
    // Made before the first step, which may already end the routine and raise the generation; the
    // caller then gets a handle that reports not running.
    const RoutineHandle handle(index, states_[index].generation);
    if (owner) ++owner->routineCount_;
    Resume(index);
    return handle;
}

bool RoutineScheduler::StartChild(Routine::Handle child, RoutineState* parent) {
    const uint32_t parentIndex = parent->selfIndex;
    const uint32_t index = Allocate(child, parent->owner.Get());
    RoutineState& c = states_[index];
    // The parent's wait is not yet Child during the first step, so a child ending there does not
    // resume the parent from Finish; the false returned below does that instead.
    c.parent = parentIndex;
    c.parentGeneration = parent->generation;
    const uint32_t childGeneration = c.generation;
    if (Component* owner = parent->owner.Get()) ++owner->routineCount_;
    Resume(index);
    RoutineState& p = states_[parentIndex];
    // Switched off during the child's first step: suspend, so that the
    // resume that is running the parent ends it instead of going on.
    if (p.stopRequested) return true;
    // Did it end in its first step?
    if (!Resolve(index, childGeneration)) return false;
    p.wait = detail::WaitKind::Child;
    p.child = index;
    p.childGeneration = childGeneration;
    return true;
}

// Runs the body up to its next suspension or its end. The wait is cleared first because the
// awaiter reached during the step writes the next one into the same slot.
void RoutineScheduler::Resume(uint32_t index) {
    RoutineState* s = &states_[index];
    s->wait = detail::WaitKind::None;
    // The wait has ended: what it held goes now, before the body goes on.
    s->predicate.Reset();
    s->op.reset();
    s->running = true;
    s->frame.resume();
    s = &states_[index]; // deque references are stable; re-read for clarity
    s->running = false;
    // A stop asked for during the step was only noted, since a frame cannot be destroyed while it
    // runs. It is carried out here.
    if (s->frame.done() || s->stopRequested) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    RoutineState& s = states_[index];
    if (!s.alive) return;
    const bool stopped = s.stopRequested;
    const uint32_t parent = s.parent, parentGeneration = s.parentGeneration;
    const uint32_t child = s.child, childGeneration = s.childGeneration;
    if (Component* owner = s.owner.Get()) --owner->routineCount_;
    if (Component* self = s.self.Get()) --self->routineCount_;
    s.frame.destroy();
    s.frame = {};
    s.predicate.Reset();
    s.op.reset();
    s.alive = false;
    ++s.generation;
    // Zero is skipped on wrap-around, so a live slot never has generation 0, the value an unset
    // parent or child link carries.
    if (s.generation == 0) s.generation = 1;
    // Set aside rather than freed, as the index is still listed in active_; reusing it now would
    // list it twice.
    releasedSinceCompaction_.push_back(index);
    compactPending_ = true;
    // A stopped routine takes its child with it.
    if (RoutineState* c = Resolve(child, childGeneration); c && stopped) StopIndex(child);
    // A finished child hands control back to its parent at once.
    if (RoutineState* p = Resolve(parent, parentGeneration)) {
        if (p->wait == detail::WaitKind::Child && p->child == index) {
            p->child = 0;
            // Only a child that ended by itself resumes the parent from here. After a stop the
            // parent is left to ResumeDue as a plain next-frame wait.
            if (!stopped && !p->running && !p->stopRequested) Resume(parent);
            else p->wait = detail::WaitKind::NextFrame;
        }
    }
}

// A running routine is only flagged, and Resume or PredicateDue finishes it once control returns
// to them. A suspended one ends at once.
void RoutineScheduler::StopIndex(uint32_t index) {
    RoutineState& s = states_[index];
    if (!s.alive || s.stopRequested) return;
    s.stopRequested = true;
    if (!s.running) Finish(index);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Resolve(h.index_, h.generation_)) StopIndex(h.index_);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    // Walked by index with the size read anew each time, since ending a routine can run code that
    // adds to active_.
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        RoutineState& s = states_[index];
        if (s.alive && s.owner.Get() == owner) StopIndex(index);
    }
}

void RoutineScheduler::StopAllTiedTo(const Component* component) {
    // routineCount_ covers both roles, owner and self, so zero rules out a match of either kind.
    if (!component || component->routineCount_ == 0) return;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        RoutineState& s = states_[index];
        if (s.alive && (s.owner.Get() == component || s.self.Get() == component)) StopIndex(index);
    }
}

namespace {
bool DestroyPending(const Handle<Component>& h) {
    const Component* c = h.Get();
    return c && c->isDestroyPending();
}
} // namespace

bool RoutineScheduler::IsDue(const RoutineState& s) const {
    const Engine* e = Engine::Current();
    if (s.running || s.stopRequested) return false;
    // Like Update and delayed calls, nothing resumes from the Destroy call on.
    if (DestroyPending(s.owner) || DestroyPending(s.self)) return false;
    using detail::WaitKind;
    // These waits end elsewhere: Child in Finish, FixedStep in ResumeAfterFixedStep.
    if (s.wait == WaitKind::Child || s.wait == WaitKind::None || s.wait == WaitKind::FixedStep) return false;
    // A wait begun in frame 10 is first tested in frame 11, even one of zero seconds.
    if (e->frameCount() <= s.startFrame) return false;
    switch (s.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return e->timeMicros() >= s.until;
    case WaitKind::RealTime: return e->frameRealMicros() >= s.until;
    case WaitKind::Until:
    case WaitKind::While: return PredicateDue(s);
    case WaitKind::Routine: return !IsRunning(s.target);
    case WaitKind::Async: return !s.op || s.op->IsDone();
    default: return false;
    }
}

// Testing a predicate runs script code and may end the routine, in which case the answer is false
// so that ResumeDue does not resume a destroyed frame.
bool RoutineScheduler::PredicateDue(const RoutineState& s) const {
    if (!s.predicate) return true;
    auto& self = *const_cast<RoutineScheduler*>(this);
    auto& state = const_cast<RoutineState&>(s);
    bool value = false;
    // Marked running, so that a stop from inside the predicate (its object
    // switched off) takes effect once it has returned, not under it.
    state.running = true;
    const bool ok = ScriptGuard::Call(s.owner.Get(), s.wait == detail::WaitKind::Until ? "WaitUntil predicate" : "WaitWhile predicate",
                                      [&] { value = s.predicate(); });
    state.running = false;
    if (state.stopRequested) {
        self.Finish(s.selfIndex);
        return false;
    }
    // A predicate that threw would throw again each frame: the routine ends.
    if (!ok) self.StopIndex(s.selfIndex);
    return ok && (s.wait == detail::WaitKind::Until ? value : !value);
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass lie beyond count and wait for the next one, having already
    // run their first step. The second bound in the loop covers a list that shrinks meanwhile.
    const size_t count = active_.size();
    for (size_t i = 0; i < count && i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        RoutineState& s = states_[index];
        if (!s.alive) continue;
        if (IsDue(s)) Resume(index);
    }
    Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    const Engine* e = Engine::Current();
    const auto step = static_cast<int64_t>(e->fixedStepCount());
    const size_t count = active_.size();
    for (size_t i = 0; i < count && i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        RoutineState& s = states_[index];
        if (!s.alive || s.wait != detail::WaitKind::FixedStep || s.running || s.stopRequested) continue;
        // A wait recorded at step count 7 is passed over while the count is 7 and resumed at 8. No
        // frame test applies, so this can happen within the frame the wait began in.
        if (DestroyPending(s.owner) || DestroyPending(s.self) || s.until >= step) continue;
        Resume(index);
    }
}

// Dead indexes leave active_ before they enter free_, so no slot is ever listed twice. ResumeDue
// calls this after its loop, as erasing during it would shift the entries still to be visited.
void RoutineScheduler::Compact() {
    if (compactPending_) {
        active_.erase(std::remove_if(active_.begin(), active_.end(), [this](uint32_t i) { return !states_[i].alive; }),
                      active_.end());
        free_.insert(free_.end(), releasedSinceCompaction_.begin(), releasedSinceCompaction_.end());
        releasedSinceCompaction_.clear();
        compactPending_ = false;
    }
}

} // namespace engine
