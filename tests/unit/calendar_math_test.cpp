#include <gtest/gtest.h>

#include "date/calendar_math.h"
#include "date/state.h"
#include "tests/support/test_clock.h"
#include "tests/unit/civil_calendar.h"

namespace {

TEST(CalendarMath, LeapYears) {
    const struct {
        int year, leap;
    } cases[] = {{1600, 1}, {1700, 0}, {1900, 0}, {2000, 1}, {2023, 0}, {2024, 1}, {-4, 1}};
    for (const auto& c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(CalendarMath, DayNumbersOfKnownDates) {
    const struct {
        int year, month, day, number;
    } cases[] = {
        {1601, 1, 1, 1},       {1970, 1, 1, 134775},    {1980, 1, 1, 138427},  {2000, 1, 1, 145732},
        {2024, 3, 15, 154572}, {9999, 12, 31, 3067671}, {2024, 2, 29, 154557}, {1600, 12, 31, -1},
        {10000, 1, 1, -1},     {2023, 2, 29, -1},       {2024, 4, 31, -1},     {2024, 13, 1, -1},
        {2024, 1, 0, -1},      {2024, 0, 1, -1},        {2024, 12, 32, -1},    {-2024, 1, 1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DateToDayNumber(c.year, c.month, c.day), c.number)
            << DateText(c.year, c.month, c.day);
    }
    EXPECT_EQ(DateToDayNumber(2000, 1, 1) % 7, 6);  // Saturday
    EXPECT_EQ(DateToDayNumber(2024, 3, 15) % 7, 5); // Friday
}

TEST(CalendarMath, DayNumberToDateAtTheEnds) {
    SYSTEMTIME t = {};
    ASSERT_EQ(DayNumberToDate(1, &t), 0);
    EXPECT_EQ(DateText(t), L"1601-01-01");
    EXPECT_EQ(t.wDayOfWeek, 1);
    ASSERT_EQ(DayNumberToDate(3067671, &t), 0);
    EXPECT_EQ(DateText(t), L"9999-12-31");
    EXPECT_EQ(t.wDayOfWeek, 5);
}

TEST(CalendarMath, DayNumberToDateRejectsNumbersOutsideTheRange) {
    for (int n : {0, -1, 3067672, 2147483647, -2147483647 - 1}) {
        SYSTEMTIME t = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(DayNumberToDate(n, &t), -1) << n;
        EXPECT_EQ(t.wYear, 1);
        EXPECT_EQ(t.wDay, 4);
    }
}

// Every day of the range, against a calendar that steps one day at a time.
TEST(CalendarMath, EveryDayRoundTrips) {
    CivilDay c;
    for (int n = kFirstDayNumber; n <= kLastDayNumber; ++n, NextCivilDay(c)) {
        SYSTEMTIME t = {};
        const int number = DateToDayNumber(c.year, c.month, c.day);
        DayNumberToDate(n, &t);
        if (number != n || t.wYear != c.year || t.wMonth != c.month || t.wDay != c.day ||
            t.wDayOfWeek != c.weekday || n % 7 != c.weekday) {
            FAIL() << "day " << n << ": expected "
                   << testing::PrintToString(DateText(c.year, c.month, c.day)) << " weekday "
                   << c.weekday << ", got number " << number << " date "
                   << testing::PrintToString(DateText(t)) << " weekday " << t.wDayOfWeek;
        }
    }
    EXPECT_EQ(c.year, 10000); // the walk ended just after 9999-12-31
}

TEST(CalendarMath, IsoWeekOneOffset) {
    const struct {
        int year, offset;
    } cases[] = {{2015, -3}, {2020, -2},   {2024, 0},     {2021, 3},
                 {1601, 0},  {1600, -999}, {10000, -999}, {9999, 3}};
    for (const auto& c : cases) EXPECT_EQ(IsoWeekOneOffset(c.year), c.offset) << c.year;
}

TEST(CalendarMath, IsoWeeksInYear) {
    const struct {
        int year, weeks;
    } cases[] = {{2015, 53}, {2020, 53}, {2026, 53}, {2021, 52},
                 {2024, 52}, {2004, 53}, {9999, 52}};
    for (const auto& c : cases) EXPECT_EQ(IsoWeeksInYear(c.year), c.weeks) << c.year;
}

// A year has 53 ISO weeks exactly when its 28 December falls in week 53: counted here from
// the weekday of 28 December by the walk.
TEST(CalendarMath, IsoWeeksAndWeekOneOfEveryYear) {
    CivilDay c;
    for (int n = kFirstDayNumber; n <= kLastDayNumber; ++n, NextCivilDay(c)) {
        if (c.month == 1 && c.day == 4) {
            const int isoWeekday = c.weekday == 0 ? 7 : c.weekday;
            ASSERT_EQ(IsoWeekOneOffset(c.year), 4 - isoWeekday) << c.year;
        }
        if (c.month == 12 && c.day == 28) {
            const int isoWeekday = c.weekday == 0 ? 7 : c.weekday;
            const int week = (c.ordinal - isoWeekday + 10) / 7;
            ASSERT_EQ(IsoWeeksInYear(c.year), week) << c.year;
        }
    }
}

TEST(CalendarMath, IsAfterToday) {
    SetTestClock(2024, 3, 15);
    RefreshToday();
    const struct {
        int year, month, day, after;
    } cases[] = {{2024, 3, 15, 0}, {2024, 3, 16, 1}, {2024, 4, 1, 1},  {2023, 12, 31, 0},
                 {2025, 1, 1, 1},  {2024, 3, 14, 0}, {2024, 2, 29, 0}, {2023, 4, 16, 0}};
    for (const auto& c : cases) {
        SYSTEMTIME t = {};
        t.wYear = static_cast<WORD>(c.year);
        t.wMonth = static_cast<WORD>(c.month);
        t.wDay = static_cast<WORD>(c.day);
        EXPECT_EQ(IsAfterToday(&t), c.after) << DateText(t);
    }
}

} // namespace
