/*
 * Derives the date from an anchor, a UTC date paired with the run clock's reading at the same
 * moment, plus the run time passed since. The first read takes the system's date and offset unless
 * a date was set before. The offset is kept apart from the anchor and applied when converting
 * between UTC and local.
 */
#include "platform/engine/DeviceClock.hpp"

#include <chrono>
#include <ctime>

#include "platform/engine/Engine.hpp"

namespace engine {
namespace {
struct DeviceClockState {
    bool initialised = false;
    int64_t anchorUtcMs = 0;    // UTC at the anchor, ms since 0001-01-01
    int64_t anchorRunMicros = 0; // run clock at the anchor
    int64_t offsetMs = 0;
};
DeviceClockState& State() {
    static DeviceClockState state;
    return state;
}

int64_t RunMicros() {
    Engine* e = Engine::Current();
    return e ? e->ClockMicros() : 0;
}

void Initialise() {
    auto& s = State();
    if (s.initialised) return;
    s.initialised = true;
    DeviceClock::UseSystemTime();
}
} // namespace

DateTime DeviceClock::UtcNow() {
    Initialise();
    auto& s = State();
    // Run time is in microseconds: 2,500,000 since the anchor adds 2,500 ms.
    const int64_t ms = s.anchorUtcMs + (RunMicros() - s.anchorRunMicros) / 1000;
    auto dt = DateTime::FromMilliseconds(ms, DateTimeKind::Utc);
    return dt ? *dt : DateTime::MaxValue().WithKind(DateTimeKind::Utc);
}

DateTime DeviceClock::Now() { return ToLocal(UtcNow()); }

TimeSpan DeviceClock::UtcOffset() {
    Initialise();
    return TimeSpan::FromMilliseconds(State().offsetMs);
}

void DeviceClock::SetUtcNow(DateTime utc) {
    auto& s = State();
    // Keeps a later first read from replacing this date with the system's; the offset stays as it
    // was.
    s.initialised = true;
    s.anchorUtcMs = utc.Milliseconds();
    s.anchorRunMicros = RunMicros();
}

void DeviceClock::SetUtcOffset(TimeSpan offset) {
    // Must come first, or a later first read would overwrite the new offset.
    Initialise();
    State().offsetMs = offset.TotalMillisecondsInt();
}

void DeviceClock::UseSystemTime() {
    using namespace std::chrono;
    const int64_t unixMs = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    auto utc = DateTime::FromUnixMilliseconds(unixMs);
    SetUtcNow(utc ? *utc : DateTime());
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff counts seconds east of UTC: 25,200 (seven hours) gives 25,200,000 ms.
    State().offsetMs = static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

DateTime DeviceClock::ToLocal(DateTime utc) {
    // An unspecified kind is treated as UTC.
    if (utc.Kind() == DateTimeKind::Local) return utc;
    return utc.Add(UtcOffset()).WithKind(DateTimeKind::Local);
}

DateTime DeviceClock::ToUtc(DateTime local) {
    if (local.Kind() == DateTimeKind::Utc) return local;
    return local.Add(-UtcOffset()).WithKind(DateTimeKind::Utc);
}

} // namespace engine
