#pragma once
// Timed routines as C++20 coroutines. A routine belongs to the component that
// started it:
//  - starting one runs its body at once, inside the starting call, up to its
//    first wait;
//  - it resumes in the routine step of a later frame, after the updates;
//  - a wait never ends in the frame it began; a wait of d seconds ends in the
//    first frame whose clock reaches start + d (game time for WaitForSeconds,
//    which stalls at time scale 0; the run's real clock for
//    WaitForSecondsRealtime, which keeps counting in the background);
//  - a wait object can be kept and awaited again: each await restarts it;
//  - `co_await Child()` runs the child to its end and continues at once;
//  - deactivating the owner's object or destroying the owner stops its routines;
//    from the frame the owner (or its object) is destroyed it does not resume;
//  - a member routine is tied to its own object too: `a->StartCoroutine(
//    b->Body())` stops when either a or b is destroyed. A routine written as
//    a lambda is tied only to the component that started it, so a lambda
//    routine must reach other objects through handles;
//  - an exception out of a routine step is a script fault: logged with the
//    owner, and the routine ends.
//
//     engine::Routine EnumBlink() {
//         engine::WaitForSecondsRealtime step(1.0f);
//         while (true) { Toggle(); co_await step; }
//     }
//     StartCoroutine(EnumBlink());
#include <coroutine>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.hpp"

namespace engine {

class AsyncOperation;
class Component;
struct RoutineState;

/// Refers to a started routine; empty or finished routines read as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// The return type of a routine body.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        // The component whose member function this routine is, if any.
        uint32_t selfIndex = 0;
        uint32_t selfGeneration = 0;

        promise_type() = default;
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>) {
                const Object& object = self;
                selfIndex = object.HandleIndex();
                selfGeneration = object.HandleGeneration();
            }
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Frames come from size-class free lists, so starting a routine in a
        // steady frame does not reach the heap (plain new and delete under
        // AddressSanitizer, so that it still sees a freed frame).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// False in sanitizer builds, where frames use plain new and delete.
    static bool FramesArePooled();

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    /// Awaiting a routine runs it as a child of the current one, to its end.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

    /// Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

namespace detail {
/// A wait predicate that holds captures of up to kInlineSize bytes in place
/// (six pointers); larger ones go to the heap. Moving one moves the capture
/// and leaves the source empty.
class WaitPredicate {
public:
    static constexpr std::size_t kInlineSize = 48;

    WaitPredicate() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, WaitPredicate>>>
    WaitPredicate(F&& fn) {
        using D = std::decay_t<F>;
        if constexpr (sizeof(D) <= kInlineSize && alignof(D) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<D>) {
            new (storage_) D(std::forward<F>(fn));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(storage_) = new D(std::forward<F>(fn));
            ops_ = &kHeapOps<D>;
        }
    }
    WaitPredicate(const WaitPredicate& o) : ops_(o.ops_) {
        if (ops_) ops_->copy(o.storage_, storage_);
    }
    WaitPredicate(WaitPredicate&& o) noexcept : ops_(o.ops_) {
        if (ops_) ops_->move(o.storage_, storage_);
        o.ops_ = nullptr;
    }
    WaitPredicate& operator=(const WaitPredicate& o) {
        if (this != &o) *this = WaitPredicate(o);
        return *this;
    }
    WaitPredicate& operator=(WaitPredicate&& o) noexcept {
        if (this != &o) {
            Reset();
            ops_ = o.ops_;
            if (ops_) ops_->move(o.storage_, storage_);
            o.ops_ = nullptr;
        }
        return *this;
    }
    ~WaitPredicate() { Reset(); }

    /// Destroys the capture now.
    void Reset() noexcept {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    explicit operator bool() const { return ops_ != nullptr; }
    bool operator()() const { return ops_->call(const_cast<unsigned char*>(storage_)); }

private:
    struct Ops {
        bool (*call)(void*);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to) noexcept; // leaves `from` destroyed
        void (*destroy)(void*) noexcept;
    };
    template <class D>
    static constexpr Ops kInlineOps{[](void* p) { return static_cast<bool>((*static_cast<D*>(p))()); },
                                    [](const void* from, void* to) { new (to) D(*static_cast<const D*>(from)); },
                                    [](void* from, void* to) noexcept {
                                        new (to) D(std::move(*static_cast<D*>(from)));
                                        static_cast<D*>(from)->~D();
                                    },
                                    [](void* p) noexcept { static_cast<D*>(p)->~D(); }};
    template <class D>
    static constexpr Ops kHeapOps{[](void* p) { return static_cast<bool>((**static_cast<D**>(p))()); },
                                  [](const void* from, void* to) { *static_cast<D**>(to) = new D(**static_cast<D* const*>(from)); },
                                  [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
                                  [](void* p) noexcept { delete *static_cast<D**>(p); }};
    alignas(std::max_align_t) unsigned char storage_[kInlineSize];
    const Ops* ops_ = nullptr;
};

enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until, While, Routine, Async, Child, FixedStep };
// The wait of the routine whose frame is `h` is recorded in the routine's own
// state, by value: nothing refers to the awaiter once the routine suspended.
void SetWait(Routine::Handle h, WaitKind kind, double seconds = 0, RoutineHandle target = {});
void SetPredicateWait(Routine::Handle h, WaitKind kind, WaitPredicate predicate);
void SetAsyncWait(Routine::Handle h, std::shared_ptr<AsyncOperation> op);

// GCC copies a lambda made inside a co_await expression bit by bit into the
// routine's frame and destroys both copies once the routine resumes (seen on
// GCC 12), so a capture that owns something (shared_ptr, string) is released
// twice. Such a lambda is refused as a temporary there; name it and pass it.
#if defined(__GNUC__) && !defined(__clang__)
template <class F>
inline constexpr bool kTemporaryPredicateRefused = !std::is_lvalue_reference_v<F> && !std::is_trivially_copyable_v<std::decay_t<F>>;
#else
template <class F>
inline constexpr bool kTemporaryPredicateRefused = false;
#endif
template <class F, class Wait>
concept PredicateFor = !std::is_same_v<std::decay_t<F>, Wait> && !kTemporaryPredicateRefused<F>;
template <class F, class Wait>
concept RefusedPredicateFor = !std::is_same_v<std::decay_t<F>, Wait> && kTemporaryPredicateRefused<F>;

/// Awaits a WaitUntil or WaitWhile: a temporary's predicate is moved into the
/// routine's state, a kept one's is copied (so it can be awaited again).
struct PredicateAwaiter {
    WaitPredicate* source;
    WaitKind kind;
    bool move;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        SetPredicateWait(h, kind, move ? std::move(*source) : WaitPredicate(*source));
    }
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resumes in the next frame.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};
inline WaitForNextFrame NextFrame() { return {}; }

/// Resumes right after the physics of the next fixed step (in this frame if
/// one is still to come, else in the next frame that has one).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

/// Game time: scaled, stalls at time scale 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};

/// Real time: unscaled; a background spell counts.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

/// Checked once per frame, from the next frame on. Captures of up to six
/// pointers are held without the heap. The waiting routine holds the
/// predicate until the wait ends: `co_await WaitUntil(...)` moves it there,
/// awaiting a kept one copies it. A lambda whose captures own something is
/// passed by name (GCC's fault, above):
///
///     auto loaded = [request] { return request->IsDone(); }; // a shared_ptr
///     co_await engine::WaitUntil(loaded);
struct WaitUntil {
    template <detail::PredicateFor<WaitUntil> F>
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {}
    template <detail::RefusedPredicateFor<WaitUntil> F>
    explicit WaitUntil(F&& p) = delete; // owning captures: pass the lambda by name
    detail::WaitPredicate predicate;
    detail::PredicateAwaiter operator co_await() && { return {&predicate, detail::WaitKind::Until, true}; }
    detail::PredicateAwaiter operator co_await() & { return {&predicate, detail::WaitKind::Until, false}; }
};

/// As WaitUntil, resuming once the predicate is false.
struct WaitWhile {
    template <detail::PredicateFor<WaitWhile> F>
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {}
    template <detail::RefusedPredicateFor<WaitWhile> F>
    explicit WaitWhile(F&& p) = delete; // owning captures: pass the lambda by name
    detail::WaitPredicate predicate;
    detail::PredicateAwaiter operator co_await() && { return {&predicate, detail::WaitKind::While, true}; }
    detail::PredicateAwaiter operator co_await() & { return {&predicate, detail::WaitKind::While, false}; }
};

/// Waits until another started routine has ended (or was stopped).
struct WaitForRoutine {
    explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::Routine, 0, routine); }
    void await_resume() const noexcept {}
};

/// Waits until an asynchronous operation is done; the waiting routine holds
/// the operation until then.
struct WaitForAsync {
    explicit WaitForAsync(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const { detail::SetAsyncWait(h, op); }
    void await_resume() const noexcept {}
};

} // namespace engine
