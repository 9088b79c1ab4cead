/*
 * Represents a date and time as whole milliseconds since 0001-01-01 plus a kind, and converts it
 * to and from calendar fields, Unix time and text. Two helpers translate between day numbers and
 * year, month and day; the constructor, the accessors and the formatting all build on them.
 * Arithmetic clamps to the range from year 1 to the end of year 9999, while the Unix conversions
 * and parsers return nullopt for values they can't represent. ToString and ParseExact walk a
 * format string run by run, so the length of a run of letters selects the width.
 */
#include "platform/engine/DateTime.hpp"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;
// Last millisecond of 9999-12-31.

// Days since 0001-01-01 for a proleptic Gregorian date (Hinnant's algorithm, shifted).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before. 1970-01-01 becomes year 1969, day 306.
    y -= m <= 2;
    // The Gregorian calendar repeats every 400 years, or 146097 days. The adjustment for negative
    // years makes the division round down instead of towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * month + 2) / 5 gives the days before a month counted from March: 0, 31, 61, 92 and so
    // on, with no table.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFrom1970 + kUnixEpochDays;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Reverses DaysFromCivil by moving the origin to 0000-03-01, the start of a 400-year cycle.
    int64_t z = days - kUnixEpochDays + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so that dividing by 365 doesn't run into the next
    // year near the end of a year, a century or the cycle.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Day 306 gives (1530 + 2) / 153 = 10, which the lines below turn into January, day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous year, so the calendar year is one
    // higher.
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int64_t MaxMilliseconds() { return DaysFromCivil(9999, 12, 31) * kMsPerDay + kMsPerDay - 1; }

// The index must lie inside the string, since the character there is read to start the run.
int CountRun(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

void AppendNumber(std::string& out, int value, int width) {
    char buf[16];
    // The width is a minimum: shorter numbers get leading zeros and longer ones are written in
    // full.
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Invalid fields don't raise an error but give 0001-01-01 00:00, so callers that must tell the
    // difference have to check first, as the parsers do.
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        ms_ = 0;
        return;
    }
    ms_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kMsPerDay +
          ((hour * 60 + minute) * 60 + second) * int64_t{1000} + millisecond;
}

DateTime DateTime::MaxValue() { return DateTime(MaxMilliseconds(), DateTimeKind::Unspecified); }

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 keeps the table index in range and also makes IsValidDate reject every day of
    // such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::optional<DateTime> DateTime::FromMilliseconds(int64_t ms, DateTimeKind kind) {
    if (ms < 0 || ms > MaxMilliseconds()) return std::nullopt;
    return DateTime(ms, kind);
}

std::optional<DateTime> DateTime::FromUnixSeconds(int64_t seconds) {
    // Chosen so that adding the epoch and multiplying by 1000 can't overflow; the real range check
    // follows in FromMilliseconds.
    constexpr int64_t kLimit = INT64_MAX / 1000 - kUnixEpochDays * 86400;
    if (seconds > kLimit || seconds < -kLimit) return std::nullopt;
    return FromMilliseconds((kUnixEpochDays * 86400 + seconds) * 1000, DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(int64_t ms) {
    // Half the integer range leaves ample room for the epoch offset of about 6.2e13.
    constexpr int64_t kLimit = INT64_MAX / 2;
    if (ms > kLimit || ms < -kLimit) return std::nullopt;
    return FromMilliseconds(kUnixEpochDays * kMsPerDay + ms, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const { return ms_ - kUnixEpochDays * kMsPerDay; }

int64_t DateTime::ToUnixSeconds() const { return ToUnixMilliseconds() / 1000; }

int DateTime::Year() const { int y, m, d; CivilFromDays(ms_ / kMsPerDay, y, m, d); return y; }
int DateTime::Month() const { int y, m, d; CivilFromDays(ms_ / kMsPerDay, y, m, d); return m; }
int DateTime::Day() const { int y, m, d; CivilFromDays(ms_ / kMsPerDay, y, m, d); return d; }
// The stored count is never negative, so plain remainders are enough to isolate each time field.
int DateTime::Hour() const { return static_cast<int>((ms_ % kMsPerDay) / 3600000); }
int DateTime::Minute() const { return static_cast<int>((ms_ % 3600000) / 60000); }
int DateTime::Second() const { return static_cast<int>((ms_ % 60000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(ms_ % 1000); }

// Day 0 gives 1 for Monday, so the enum must count from Sunday as 0. 1970-01-01 is day 719162 and
// gives 4, Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ms_ / kMsPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ms_ - ms_ % kMsPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromMilliseconds(ms_ % kMsPerDay); }
DateTime DateTime::WithKind(DateTimeKind kind) const { return DateTime(ms_, kind); }

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t delta = span.TotalMillisecondsInt();
    const int64_t maxMs = MaxMilliseconds();
    // Compared by subtracting from the maximum, because adding first could overflow; a result past
    // either end stops at that end.
    if (delta > 0 && ms_ > maxMs - delta) return DateTime(maxMs, kind_);
    if (delta < 0 && ms_ < -delta) return DateTime(0, kind_);
    return DateTime(ms_ + delta, kind_);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    // Not-a-number fails the comparison and so ends up at the minimum, like negative infinity.
    if (!std::isfinite(ms)) return ms > 0 ? DateTime(MaxMilliseconds(), kind_) : DateTime(0, kind_);
    // .NET rounds the double to whole milliseconds, away from zero at the half.
    const double rounded = std::round(ms);
    // Casting a double beyond the int64_t range is undefined, so values far outside the calendar
    // are settled before the cast.
    if (rounded > 4.0e17) return DateTime(MaxMilliseconds(), kind_);
    if (rounded < -4.0e17) return DateTime(0, kind_);
    return Add(TimeSpan::FromMilliseconds(static_cast<int64_t>(rounded)));
}
DateTime DateTime::AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
DateTime DateTime::AddMinutes(double m) const { return AddMilliseconds(m * 60000.0); }
DateTime DateTime::AddHours(double h) const { return AddMilliseconds(h * 3600000.0); }
DateTime DateTime::AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }

namespace {
// The device culture is taken as Indonesian: the client sets no other.
constexpr const char* kMonthNames[12] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                         "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                                 "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};
} // namespace

// Converts the day number once, then handles one run of equal letters per turn. Quoted text and
// escapes advance the index themselves; the other cases share the step at the end of the loop.
std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    CivilFromDays(ms_ / kMsPerDay, y, mo, d);
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        const int n = CountRun(f, i);
        switch (c) {
        // One or two letters print the last two digits, so 2005 gives "5" for y and "05" for yy;
        // longer runs print the full year, padded to the run's length.
        case 'y': AppendNumber(out, n <= 2 ? y % 100 : y, n == 1 ? 1 : (n == 2 ? 2 : n)); break;
        case 'M':
            if (n >= 4) out += kMonthNames[mo - 1];
            else if (n == 3) out += kMonthAbbreviations[mo - 1];
            else AppendNumber(out, mo, n >= 2 ? 2 : 1);
            break;
        case 'd': AppendNumber(out, d, n >= 2 ? 2 : 1); break;
        case 'H': AppendNumber(out, Hour(), n >= 2 ? 2 : 1); break;
        // The 12-hour clock has no zero: hours 0 and 12 both print 12, and 13 prints 1.
        case 'h': { int h = Hour() % 12; AppendNumber(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1); break; }
        case 'm': AppendNumber(out, Minute(), n >= 2 ? 2 : 1); break;
        case 's': AppendNumber(out, Second(), n >= 2 ? 2 : 1); break;
        case 'f': {
            int digits = n > 3 ? 3 : n;
            int value = Millisecond();
            // Cuts digits from the right without rounding: 47 ms with ff becomes 4 and prints
            // "04". Places after the third are filled with zeros.
            for (int k = 3; k > digits; --k) value /= 10;
            AppendNumber(out, value, digits);
            for (int k = 3; k < n; ++k) out += '0';
            break;
        }
        case 't': out += Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
        case '\'':
        case '"': {
            size_t j = i + 1;
            while (j < f.size() && f[j] != c) out += f[j++];
            // Steps past the closing quote; with none, the rest of the format is taken literally
            // and the loop ends.
            i = j + 1;
            continue;
        }
        case '\\':
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        default: out.append(static_cast<size_t>(n), c); break;
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

std::string DateTime::ToIso8601() const {
    // Kinds other than Utc carry no zone mark, and ParseIso8601 reads such text back as
    // Unspecified.
    return ToString("yyyy-MM-dd'T'HH:mm:ss.fff") + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

namespace {
// Reads between minDigits and maxDigits decimal digits at text[pos].
bool ReadDigits(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // On failure the position may already have moved, so callers give up instead of trying another
    // reading from there.
    return count >= minDigits;
}
} // namespace

// Walks the format with i and the text with p, and fails at the first mismatch. Fields missing
// from the format keep their defaults, so a time-only format gives a time on 0001-01-01.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view f, DateTimeKind kind) {
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
    bool pm = false, hasAmPm = false;
    size_t p = 0;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        const int n = CountRun(f, i);
        int v = 0;
        auto field = [&](int& target, int minD, int maxD) {
            if (!ReadDigits(text, p, minD, maxD, v)) return false;
            target = v;
            return true;
        };
        bool ok = true;
        switch (c) {
        case 'y':
            // Short years are placed in the 2000s: "24" becomes 2024, and "99" becomes 2099.
            if (n <= 2) { ok = field(y, n, 2); y += 2000; }
            else ok = field(y, n, n < 4 ? 4 : n);
            break;
        case 'M': ok = field(mo, n >= 2 ? 2 : 1, 2); break;
        case 'd': ok = field(d, n >= 2 ? 2 : 1, 2); break;
        case 'H': ok = field(h, n >= 2 ? 2 : 1, 2); break;
        case 'h': ok = field(h, n >= 2 ? 2 : 1, 2); break;
        case 'm': ok = field(mi, n >= 2 ? 2 : 1, 2); break;
        case 's': ok = field(s, n >= 2 ? 2 : 1, 2); break;
        case 'f': {
            ok = ReadDigits(text, p, n, n, v);
            // Scales the digits read to milliseconds: "5" with f becomes 500, and "12345" with
            // fffff is cut to 123.
            for (int k = n; k > 3; --k) v /= 10;
            for (int k = n; k < 3; ++k) v *= 10;
            ms = v;
            break;
        }
        case 't': {
            hasAmPm = true;
            std::string_view rest = text.substr(p);
            if (rest.rfind("AM", 0) == 0 || rest.rfind("am", 0) == 0) { p += 2; }
            else if (rest.rfind("PM", 0) == 0 || rest.rfind("pm", 0) == 0) { p += 2; pm = true; }
            else ok = false;
            break;
        }
        case '\'':
        case '"': {
            size_t j = i + 1;
            for (; j < f.size() && f[j] != c; ++j) {
                if (p >= text.size() || text[p] != f[j]) return std::nullopt;
                ++p;
            }
            i = j + 1;
            continue;
        }
        case '\\':
            if (i + 1 >= f.size() || p >= text.size() || text[p] != f[i + 1]) return std::nullopt;
            ++p;
            i += 2;
            continue;
        default:
            for (int k = 0; k < n; ++k) {
                if (p >= text.size() || text[p] != c) return std::nullopt;
                ++p;
            }
            break;
        }
        if (!ok) return std::nullopt;
        i += static_cast<size_t>(n);
    }
    // Text left over after the format is used up makes the parse fail.
    if (p != text.size()) return std::nullopt;
    if (hasAmPm) {
        if (h < 1 || h > 12) return std::nullopt;
        // Applied after the loop, because the marker may come before the hour. 12 AM becomes 0, 12
        // PM stays 12 and 3 PM becomes 15.
        h = h % 12 + (pm ? 12 : 0);
    }
    // Checked here because the constructor would quietly turn bad fields into 0001-01-01.
    // Milliseconds need no check, as they were scaled to at most three digits.
    if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(y, mo, d, h, mi, s, ms, kind);
}

// Accepts a date alone or a date with hours and minutes; seconds, fraction and zone are optional.
// A zone is read only after a time, so a date followed directly by Z is rejected.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view t) {
    size_t p = 0;
    int y, mo, d, h = 0, mi = 0, s = 0, ms = 0;
    auto expect = [&](char c) {
        if (p < t.size() && t[p] == c) { ++p; return true; }
        return false;
    };
    if (!ReadDigits(t, p, 4, 4, y) || !expect('-') || !ReadDigits(t, p, 2, 2, mo) || !expect('-') ||
        !ReadDigits(t, p, 2, 2, d))
        return std::nullopt;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetMinutes = 0;
    if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
        ++p;
        if (!ReadDigits(t, p, 2, 2, h) || !expect(':') || !ReadDigits(t, p, 2, 2, mi)) return std::nullopt;
        if (expect(':')) {
            if (!ReadDigits(t, p, 2, 2, s)) return std::nullopt;
            if (expect('.') || expect(',')) {
                int digits = 0;
                ms = 0;
                while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
                    // Digits past the third are consumed but dropped, so ".1239" gives 123; the
                    // loop below fills short fractions, so ".5" gives 500.
                    if (digits < 3) ms = ms * 10 + (t[p] - '0');
                    ++digits;
                    ++p;
                }
                if (digits == 0) return std::nullopt;
                for (int k = digits; k < 3; ++k) ms *= 10;
            }
        }
        if (expect('Z')) {
            kind = DateTimeKind::Utc;
        } else if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
            const int sign = t[p] == '-' ? -1 : 1;
            ++p;
            int oh = 0, om = 0;
            if (!ReadDigits(t, p, 2, 2, oh)) return std::nullopt;
            // The result is ignored because the colon is optional, as are the minutes: +07:00,
            // +0700 and +07 all give 420.
            expect(':');
            ReadDigits(t, p, 0, 2, om);
            offsetMinutes = sign * (oh * 60 + om);
            kind = DateTimeKind::Utc;
        }
    }
    if (p != t.size()) return std::nullopt;
    if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    DateTime value(y, mo, d, h, mi, s, ms, kind);
    // Local time is UTC plus the offset, so the offset is subtracted: 08:00+07:00 becomes 01:00
    // UTC. The kind survives the addition, and a result outside the range is clamped.
    return value.AddMinutes(static_cast<double>(-offsetMinutes));
}

} // namespace engine
