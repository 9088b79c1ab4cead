#pragma once
// Runs the routines of one engine. Internal to the engine; components reach it
// through StartCoroutine and friends.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {

struct RoutineState {
    Routine::Handle frame{};
    Handle<Component> owner;
    Handle<Component> self; // a member routine's own component (may be the owner)
    uint32_t generation = 1;
    uint32_t selfIndex = 0;
    bool alive = false;
    bool running = false;
    bool stopRequested = false;
    detail::WaitKind wait = detail::WaitKind::None;
    int64_t until = 0;
    uint64_t startFrame = 0;
    detail::WaitPredicate predicate; // held until the wait ends
    RoutineHandle target;
    std::shared_ptr<AsyncOperation> op;
    uint32_t parent = 0;          // index of the routine awaiting this one as a child
    uint32_t parentGeneration = 0;
    uint32_t child = 0;           // index of the child this one awaits
    uint32_t childGeneration = 0;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Takes the coroutine and runs its first step now.
    RoutineHandle Start(Routine routine, Component* owner);
    /// Starts `child` under `parent`; false when the child ended in its first step.
    bool StartChild(Routine::Handle child, RoutineState* parent);
    void Stop(RoutineHandle handle);
    /// Stops the routines the component started (deactivation).
    void StopAllOf(const Component* owner);
    /// Stops those it started and the member routines of it that others
    /// started (destruction).
    void StopAllTiedTo(const Component* component);
    bool IsRunning(RoutineHandle handle) const;

    /// The routine step of the frame.
    void ResumeDue();
    /// Resumes the routines waiting for the fixed step that just ended.
    void ResumeAfterFixedStep();
    size_t ActiveCount() const { return active_.size(); }
    void Clear();

    static RoutineHandle HandleOf(const RoutineState& s, uint32_t index) { return RoutineHandle(index, s.generation); }
    RoutineState* Resolve(uint32_t index, uint32_t generation);

private:
    uint32_t Allocate(Routine::Handle frame, Component* owner);
    void Resume(uint32_t index);
    void Finish(uint32_t index);
    void StopIndex(uint32_t index);
    bool IsDue(const RoutineState& s) const;
    bool PredicateDue(const RoutineState& s) const;
    void Compact();

    std::deque<RoutineState> states_{RoutineState{}}; // index 0 is never used
    std::vector<uint32_t> free_;
    std::vector<uint32_t> releasedSinceCompaction_; // reusable only once out of active_
    std::vector<uint32_t> active_;
    bool compactPending_ = false;
};

} // namespace engine
