#pragma once
// The device's calendar clock. It is tied to the run's injected clock: the UTC
// date advances exactly as the frame loop's real time does, so headless runs
// and tests see a deterministic date that they can set.
#include "platform/engine/DateTime.hpp"

namespace engine {

class DeviceClock {
public:
    /// UTC now, kind Utc.
    static DateTime UtcNow();
    /// Local now (UTC plus the time-zone offset), kind Local.
    static DateTime Now();
    static TimeSpan UtcOffset();

    /// Sets the UTC date that corresponds to the run clock's present moment.
    static void SetUtcNow(DateTime utc);
    static void SetUtcOffset(TimeSpan offset);
    /// Takes the system's date and time-zone offset (the default at start-up).
    static void UseSystemTime();

    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
};

} // namespace engine
