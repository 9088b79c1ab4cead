#pragma once
// A calendar date and time from 0001-01-01 to 9999-12-31, millisecond
// precision, tagged UTC, local or unspecified as .NET tags them. Comparison and
// subtraction look at the clock value only, never at the kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/TimeSpan.hpp"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    /// 0001-01-01 00:00:00.000, unspecified.
    constexpr DateTime() = default;
    /// Out-of-range fields give MinValue (check with IsValidDate first when it matters).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    /// Whole milliseconds since 0001-01-01.
    static std::optional<DateTime> FromMilliseconds(int64_t ms, DateTimeKind kind);
    int64_t Milliseconds() const { return ms_; }

    /// The UTC date-time of a Unix time in seconds; none when out of range.
    static std::optional<DateTime> FromUnixSeconds(int64_t seconds);
    static std::optional<DateTime> FromUnixMilliseconds(int64_t ms);
    /// Seconds since 1970-01-01, truncated toward zero, reading the clock value as is.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek GetDayOfWeek() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const;

    /// Adding past either end clamps to MinValue or MaxValue.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromMilliseconds(ms_ - other.ms_); }
    bool operator==(const DateTime& o) const { return ms_ == o.ms_; }
    auto operator<=>(const DateTime& o) const { return ms_ <=> o.ms_; }

    /// .NET custom format: yyyy yy MMMM MMM MM M dd d HH H hh h mm m ss s fff ff f tt,
    /// quoted literals and backslash escapes; other characters are copied. The
    /// culture is Indonesian: "MMMM" is the month's name ("Agustus"), "MMM" its
    /// abbreviation ("Agu"). The clock value is written as is: convert with
    /// DeviceClock::ToLocal first for the device's time zone.
    std::string ToString(std::string_view format) const;
    /// "yyyy-MM-ddTHH:mm:ss.fffZ" for UTC, without "Z" otherwise.
    std::string ToIso8601() const;

    /// Exact parse with the same format language; none when the text does not fit.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
    /// ISO 8601 "yyyy-MM-dd[THH:mm[:ss[.fff...]]][Z|+hh:mm]"; an offset converts to UTC.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

private:
    DateTime(int64_t ms, DateTimeKind kind) : ms_(ms), kind_(kind) {}
    int64_t ms_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
