#pragma once
// An int that cheat tools cannot simply overwrite in memory: it is held
// masked with a per-run key beside a check value, and every read verifies the
// pair. A read that fails reports the item once per run through the failure
// handler (installed by the match area) and answers 0.
//
// The JSON form of a guarded member stays a plain integer (GuardedIntJson.hpp).
#include <cstdint>
#include <functional>
#include <string_view>

/// What a guarded value holds; sent by name with the violation.
enum class IntegrityItem { score, combo, ability, newbie_quest };

/// "score", "combo", "ability" or "newbie_quest".
const char* ToString(IntegrityItem item);

class IntegrityGuard {
public:
    using FailureHandler = std::function<void(IntegrityItem item)>;

    /// Replaces the handler; an empty one leaves failures logged only.
    static void SetFailureHandler(FailureHandler handler);
    /// Forgets that a violation was reported (a new run in tests).
    static void ResetForTests();
    /// True once a check has failed in this run.
    static bool HasViolation();

    static uint32_t Mask(int value);
    static uint32_t CheckOf(int value);
    /// The value behind `masked`; on a failed check, reports `item` and answers 0.
    static int Unmask(uint32_t masked, uint32_t check, IntegrityItem item);
};

template <IntegrityItem Item>
class GuardedInt {
public:
    GuardedInt() { Set(0); }
    GuardedInt(int value) { Set(value); }
    GuardedInt& operator=(int value) {
        Set(value);
        return *this;
    }

    int Get() const { return IntegrityGuard::Unmask(masked_, check_, Item); }
    operator int() const { return Get(); }
    void Set(int value) {
        masked_ = IntegrityGuard::Mask(value);
        check_ = IntegrityGuard::CheckOf(value);
    }

private:
    // The masked word comes first: tests overwrite it as a memory editor would.
    uint32_t masked_ = 0;
    uint32_t check_ = 0;
};
