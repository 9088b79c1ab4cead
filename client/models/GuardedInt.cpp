#include "client/models/GuardedInt.hpp"

#include <random>
#include <string>

#include "platform/engine/Log.hpp"

const char* ToString(IntegrityItem item) {
    switch (item) {
    case IntegrityItem::score: return "score";
    case IntegrityItem::combo: return "combo";
    case IntegrityItem::ability: return "ability";
    case IntegrityItem::newbie_quest: return "newbie_quest";
    }
    return "";
}

namespace {

struct Keys {
    uint32_t mask;
    uint32_t check;
};

// Drawn once per process, so a value found in one run's memory means nothing
// in the next. Not the run's seeded generator: a seed must not reveal them.
const Keys& RunKeys() {
    static const Keys keys = [] {
        std::random_device device;
        return Keys{device() | 1u, device()};
    }();
    return keys;
}

uint32_t Mix(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    v *= 0x846ca68bu;
    v ^= v >> 16;
    return v;
}

IntegrityGuard::FailureHandler& Handler() {
    static IntegrityGuard::FailureHandler handler;
    return handler;
}

bool gViolation = false;

} // namespace

void IntegrityGuard::SetFailureHandler(FailureHandler handler) { Handler() = std::move(handler); }

void IntegrityGuard::ResetForTests() { gViolation = false; }

bool IntegrityGuard::HasViolation() { return gViolation; }

uint32_t IntegrityGuard::Mask(int value) { return static_cast<uint32_t>(value) ^ RunKeys().mask; }

uint32_t IntegrityGuard::CheckOf(int value) { return Mix(static_cast<uint32_t>(value) ^ RunKeys().check); }

int IntegrityGuard::Unmask(uint32_t masked, uint32_t check, IntegrityItem item) {
    const uint32_t raw = masked ^ RunKeys().mask;
    const int value = static_cast<int>(raw);
    if (Mix(raw ^ RunKeys().check) == check) return value;
    // Reported once: the handler leaves the app, and reads go on until it has.
    if (!gViolation) {
        gViolation = true;
        engine::Log::Warning(std::string("Integrity check failed: ") + ToString(item));
        if (Handler()) Handler()(item);
    }
    return 0;
}
