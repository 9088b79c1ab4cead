/*
 * Checks a calendar date type with millisecond precision: conversion to and from Unix seconds,
 * calendar fields, arithmetic, and text in custom and ISO 8601 formats. Conversions and parsers
 * that can fail return a result that tests as false, so the tests check it before reading it.
 * Arithmetic past either end of the range stops at that end instead of failing. Month names come
 * out in Indonesian.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.hpp"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(DateTime, UnixRoundTripAndTruncation) {
    auto epoch = DateTime::FromUnixSeconds(0);
    ASSERT_TRUE(epoch);
    EXPECT_EQ(epoch->Year(), 1970);
    EXPECT_EQ(epoch->Kind(), DateTimeKind::Utc);
    // The 999 milliseconds must be dropped, not rounded up to the next second.
    DateTime t(2026, 12, 26, 6, 43, 0, 999, DateTimeKind::Utc);
    EXPECT_EQ(t.ToUnixSeconds(), 1798267380);
    // Before 1970 the seconds truncate toward zero.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0);
    EXPECT_FALSE(DateTime::FromUnixSeconds(int64_t{1} << 60));
    // The earliest accepted second is the start of year 1, as the next check shows; one second
    // before it is refused.
    EXPECT_FALSE(DateTime::FromUnixSeconds(-62135596801));
    EXPECT_TRUE(DateTime::FromUnixSeconds(-62135596800));
}

TEST(DateTime, CalendarFieldsAndDayOfWeek) {
    DateTime leap(2024, 2, 29, 13, 5, 7, 42);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 5);
    EXPECT_EQ(leap.Second(), 7);
    EXPECT_EQ(leap.Millisecond(), 42);
    // The weekday is tested on a leap day and on the very first date, where an error in counting
    // leap years or in the starting offset would show.
    EXPECT_EQ(leap.GetDayOfWeek(), engine::DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), engine::DayOfWeek::Monday);
    // 2024 has a 29 February, so the next day is in March; 2023 has none and the date is invalid.
    EXPECT_EQ(leap.AddDays(1).Month(), 3);
    EXPECT_FALSE(DateTime::IsValidDate(2023, 2, 29));
}

TEST(DateTime, ArithmeticClampsAtTheEnds) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    DateTime a(2026, 1, 1), b(2026, 1, 2, 0, 0, 1);
    // One day of 86400 seconds and one second more.
    EXPECT_EQ((b - a).TotalSeconds(), 86401.0);
    EXPECT_LT(a, b);
    EXPECT_EQ(a + TimeSpan::FromHours(24), DateTime(2026, 1, 2));
    // -3725 seconds are -1 hour, -2 minutes and -5 seconds: each part is cut toward zero and keeps
    // the sign.
    EXPECT_EQ(TimeSpan::FromSeconds(-3725).Hours(), -1);
    EXPECT_EQ(TimeSpan::FromSeconds(-3725).Minutes(), -2);
}

TEST(DateTime, FormatAndParseExact) {
    DateTime t(2026, 3, 4, 5, 6, 7, 89);
    EXPECT_EQ(t.ToString("MM/dd/yyyy HH:mm:ss"), "03/04/2026 05:06:07");
    // Single letters print without a leading zero, yy keeps the last two digits, and fff pads 89
    // milliseconds to three digits.
    EXPECT_EQ(t.ToString("d/M/yy h:mm tt fff"), "4/3/26 5:06 AM 089");
    // Text in single quotes is copied as it stands, and the quotes are left out.
    EXPECT_EQ(t.ToString("yyyy'-T-'MM"), "2026-T-03");
    auto parsed = DateTime::ParseExact("03/04/2026 05:06:07", "MM/dd/yyyy HH:mm:ss");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, DateTime(2026, 3, 4, 5, 6, 7));
    // Each text breaks one rule: a one-digit month where MM wants two, a day that February lacks,
    // a character left over at the end, an hour past 23, and no text at all.
    struct Bad { const char* text; } bad[] = {{"3/04/2026 05:06:07"}, {"02/30/2026 05:06:07"},
                                              {"03/04/2026 05:06:07x"}, {"03/04/2026 25:06:07"}, {""}};
    for (const auto& c : bad) EXPECT_FALSE(DateTime::ParseExact(c.text, "MM/dd/yyyy HH:mm:ss")) << c.text;
}

TEST(DateTime, MonthNamesAreIndonesian) {
    struct Case { int month; const char* full; const char* shortName; } cases[] = {
        {1, "Januari", "Jan"},  {2, "Februari", "Feb"}, {3, "Maret", "Mar"},      {4, "April", "Apr"},
        {5, "Mei", "Mei"},      {6, "Juni", "Jun"},     {7, "Juli", "Jul"},       {8, "Agustus", "Agu"},
        {9, "September", "Sep"}, {10, "Oktober", "Okt"}, {11, "November", "Nov"}, {12, "Desember", "Des"}};
    // Noon has passed and the day is 9 in each case, so just the month changes the output. May has
    // the same short and full name.
    for (const auto& c : cases) {
        DateTime t(2026, c.month, 9, 13, 4, 5);
        EXPECT_EQ(t.ToString("MMMM"), c.full) << c.month;
        EXPECT_EQ(t.ToString("MMM"), c.shortName) << c.month;
    }
    DateTime t(2026, 8, 9, 13, 4, 5);
    EXPECT_EQ(t.ToString("dd MMM yyyy - HH:mm:ss"), "09 Agu 2026 - 13:04:05");
    EXPECT_EQ(t.ToString("dd MMMM yyyy - HH:mm:ss"), "09 Agustus 2026 - 13:04:05");
    // The letters of a name are not read as format letters again.
    EXPECT_EQ(DateTime(2026, 5, 1).ToString("MMMMd"), "Mei1");
}

TEST(DateTime, Iso8601) {
    auto utc = DateTime::ParseIso8601("2026-12-26T06:43:00.5Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Millisecond(), 500);
    // The offset is subtracted to reach UTC: 13:43 at +07:00 is 06:43.
    auto offset = DateTime::ParseIso8601("2026-12-26T13:43:00+07:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(*offset, DateTime(2026, 12, 26, 6, 43, 0));
    // Without a time part the result is midnight.
    EXPECT_EQ(DateTime::ParseIso8601("2026-12-26")->Hour(), 0);
    EXPECT_FALSE(DateTime::ParseIso8601("2026-13-01T00:00:00"));
    // The fraction was read as .5 and is written back with three digits, so the text does not
    // return exactly as it came.
    EXPECT_EQ(utc->ToIso8601(), "2026-12-26T06:43:00.500Z");
}
