/*
 * Stores a span as one signed count of milliseconds, from which the other units are derived by
 * division. The factories for larger units go through FromSeconds and share its truncation. The
 * Total getters give the whole span in one unit, while the component getters give what is left
 * after the larger units.
 */
#pragma once
// A signed length of time with millisecond precision.
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms); }
    /// Fractions below a millisecond are truncated toward zero.
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * 1000.0)); }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr int64_t TotalMillisecondsInt() const { return ms_; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ms_); }
    constexpr double TotalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }

    /// Components as .NET gives them: each keeps the sign of the span.
    constexpr int Days() const { return static_cast<int>(ms_ / 86400000); }
    // The remainder drops whole days: 90061001 ms is 1 day, 1 hour, 1 minute, 1 second and 1 ms.
    // Integer division truncates toward zero, so -1500 ms gives -1 second and -500 milliseconds.
    constexpr int Hours() const { return static_cast<int>((ms_ / 3600000) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ms_ / 60000) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ms_ / 1000) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ms_ % 1000); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
    // Compares the one field, so spans order by signed length.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private and explicit, so outside code has to name a unit through a factory.
    constexpr explicit TimeSpan(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};

} // namespace engine
