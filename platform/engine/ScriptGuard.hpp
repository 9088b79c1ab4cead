#pragma once
// The one guard around every call into game script. Script faults (an
// exception out of a life-cycle call, a tick, a delayed call, a hook, a
// listener, a wait predicate, a contact callback, a routine step, ...) are the
// one kind of failure that is thrown: the guard catches it, logs it once with
// the component's type, its object's path and the call, and the frame goes on
// with the next call. Nothing a script throws reaches std::terminate.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;

class ScriptGuard {
public:
    /// Runs `fn`; true when it returned normally. `owner` may be null (hooks,
    /// queue replies, listeners that belong to no component).
    template <class F>
    static bool Call(const Component* owner, std::string_view call, F&& fn) noexcept {
        try {
            fn();
            return true;
        } catch (...) {
            Report(owner, call, std::current_exception());
            return false;
        }
    }
    /// As above, with the call's name built only when a fault is reported.
    template <class F, class Name, class = std::enable_if_t<std::is_invocable_r_v<std::string, Name>>>
    static bool Call(const Component* owner, Name&& call, F&& fn) noexcept {
        try {
            fn();
            return true;
        } catch (...) {
            const std::exception_ptr fault = std::current_exception();
            std::string name;
            try {
                name = call();
            } catch (...) {
            }
            Report(owner, name, fault);
            return false;
        }
    }

    /// Logs a caught fault (an error line) and tells the observer.
    static void Report(const Component* owner, std::string_view call, std::exception_ptr fault) noexcept;
    /// Faults caught since the start of the run.
    static uint64_t FaultCount();
    /// Sees every fault's log line after it is logged (tests fail on unexpected ones).
    using Observer = std::function<void(const std::string& line)>;
    static void SetObserver(Observer observer);

    /// "Type at Root/Child" for log lines; "(none)" without a component.
    static std::string Describe(const Component* owner);
};

} // namespace engine
