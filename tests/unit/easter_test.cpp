#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "date/calendar_math.h"
#include "date/easter.h"
#include "tests/unit/civil_calendar.h"

namespace {

constexpr int kWestern = 0;
constexpr int kEastern = 1;
constexpr const wchar_t* kFails = L"fail";

std::wstring Easter(int year, int church, int offset = 0) {
    SYSTEMTIME out = {};
    if (EasterDate(year, church, offset, &out) != 0) return kFails;
    return DateText(out);
}

std::wstring Nth(int index, int weekday, int month, int year, int offset = 0) {
    SYSTEMTIME out = {};
    if (NthWeekdayOfMonth(index, weekday, month, year, offset, &out) != 0) return kFails;
    return DateText(out);
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
std::wstring GregorianComputus(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return DateText(y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
}

// Meeus' Julian algorithm, then Julian calendar -> Julian Day Number -> Gregorian calendar.
std::wstring JulianComputusInGregorian(int year) {
    const int a = year % 4, b = year % 7, c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31, day = (d + e + 114) % 31 + 1;
    const long long shift = (14 - month) / 12;
    const long long y = year + 4800 - shift, m = month + 12 * shift - 3;
    const long long jdn = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    const long long p = jdn + 32044;
    const long long q = (4 * p + 3) / 146097;
    const long long r = p - 146097 * q / 4;
    const long long s = (4 * r + 3) / 1461;
    const long long t = r - 1461 * s / 4;
    const long long u = (5 * t + 2) / 153;
    return DateText(static_cast<int>(100 * q + s - 4800 + u / 10),
                    static_cast<int>(u + 3 - 12 * (u / 10)),
                    static_cast<int>(t - (153 * u + 2) / 5 + 1));
}

struct EasterCase {
    int year, church, offset;
    const wchar_t* expected;
};

TEST(Easter, KnownDates) {
    const EasterCase cases[] = {{2024, kWestern, 0, L"2024-03-31"},
                                {2025, kWestern, 0, L"2025-04-20"},
                                {2019, kWestern, 0, L"2019-04-21"},
                                {1818, kWestern, 0, L"1818-03-22"},
                                {2285, kWestern, 0, L"2285-03-22"},
                                {1943, kWestern, 0, L"1943-04-25"},
                                {2038, kWestern, 0, L"2038-04-25"},
                                {1601, kWestern, 0, L"1601-04-22"},
                                {9999, kWestern, 0, L"9999-03-28"},
                                {2024, kEastern, 0, L"2024-05-05"},
                                {2025, kEastern, 0, L"2025-04-20"},
                                {2023, kEastern, 0, L"2023-04-16"},
                                {2021, kEastern, 0, L"2021-05-02"},
                                {2010, kEastern, 0, L"2010-04-04"},
                                {2100, kEastern, 0, L"2100-05-02"},
                                {4000, kEastern, 0, L"4000-05-14"},
                                {2024, kWestern, -2, L"2024-03-29"},
                                {2024, kWestern, 1, L"2024-04-01"},
                                {2024, kWestern, 39, L"2024-05-09"},
                                {2024, kWestern, 49, L"2024-05-19"},
                                {2024, kEastern, -2, L"2024-05-03"},
                                {1601, kWestern, -111, L"1601-01-01"},
                                {1601, kWestern, -112, kFails},
                                {9999, kWestern, 278, L"9999-12-31"},
                                {9999, kWestern, 279, kFails},
                                {9999, kWestern, 300, kFails},
                                {1600, kWestern, 0, kFails},
                                {10000, kWestern, 0, kFails},
                                {1600, kEastern, 0, kFails},
                                {10000, kEastern, 0, kFails},
                                {2024, 2, 0, kFails},
                                {2024, -1, 0, kFails},
                                {2024, kWestern, INT_MAX, kFails},
                                {2024, kWestern, INT_MIN, kFails}};
    for (const auto& c : cases) {
        EXPECT_EQ(Easter(c.year, c.church, c.offset), c.expected)
            << c.year << " church " << c.church << " offset " << c.offset;
    }
}

TEST(Easter, OffsetOutOfRangeLeavesTheUnshiftedDate) {
    SYSTEMTIME out = {};
    EXPECT_EQ(EasterDate(9999, kWestern, 300, &out), -1);
    EXPECT_EQ(DateText(out), L"9999-03-28");
}

TEST(Easter, ShiftedResultCarriesItsWeekday) {
    SYSTEMTIME out = {};
    ASSERT_EQ(EasterDate(2024, kWestern, -2, &out), 0);
    EXPECT_EQ(out.wDayOfWeek, 5); // Good Friday
}

TEST(Easter, WesternMatchesTheAnonymousGregorianAlgorithm) {
    for (int year = kMinYear; year <= kMaxYear; ++year) {
        ASSERT_EQ(Easter(year, kWestern), GregorianComputus(year)) << year;
    }
}

// From 4338 on the Julian-Gregorian shift exceeds a month; the date is carried on until it is
// a real one, so the whole range equals the Julian computus moved by Julian Day Numbers.
TEST(Easter, EasternMatchesTheJulianComputusInTheGregorianCalendar) {
    for (int year = kMinYear; year <= kMaxYear; ++year) {
        const std::wstring date = Easter(year, kEastern);
        ASSERT_EQ(date, JulianComputusInGregorian(year)) << year;
        SYSTEMTIME out = {};
        EasterDate(year, kEastern, 0, &out);
        ASSERT_EQ(DateToDayNumber(out.wYear, out.wMonth, out.wDay) % 7, 0) << year; // a Sunday
    }
}

TEST(Easter, EasternAfterASingleCarryNoLongerSuffices) {
    const EasterCase cases[] = {
        {4337, kEastern, 0, L"4337-05-16"},   {4338, kEastern, 0, L"4338-05-01"},
        {9999, kEastern, 0, L"9999-06-27"},   {9999, kEastern, 1, L"9999-06-28"},
        {9999, kEastern, 187, L"9999-12-31"}, {9999, kEastern, 188, kFails}};
    for (const auto& c : cases) {
        EXPECT_EQ(Easter(c.year, c.church, c.offset), c.expected) << c.year << " " << c.offset;
    }
}

TEST(NthWeekday, KnownDates) {
    const struct {
        int index, weekday, month, year, offset;
        const wchar_t* expected;
    } cases[] = {{3, 1, 1, 2024, 0, L"2024-01-15"},  {2, 0, 5, 2024, 0, L"2024-05-12"},
                 {2, 7, 5, 2024, 0, L"2024-05-12"},  {4, 4, 11, 2024, 0, L"2024-11-28"},
                 {5, 1, 5, 2024, 0, L"2024-05-27"},  {1, 1, 11, 2024, 1, L"2024-11-05"},
                 {5, 4, 2, 2024, 0, L"2024-02-29"},  {5, 4, 2, 2023, 0, L"2023-02-23"},
                 {5, 4, 11, 1939, 0, L"1939-11-30"}, {5, 4, 11, 1939, -7, L"1939-11-23"},
                 {1, 1, 1, 1601, 0, L"1601-01-01"},  {1, 1, 1, 1601, -1, kFails},
                 {5, 5, 12, 9999, 0, L"9999-12-31"}, {5, 5, 12, 9999, 1, kFails},
                 {0, 1, 1, 2024, 0, kFails},         {6, 1, 1, 2024, 0, kFails},
                 {1, 8, 1, 2024, 0, kFails},         {1, -1, 1, 2024, 0, kFails},
                 {1, 1, 13, 2024, 0, kFails},        {1, 1, 0, 2024, 0, kFails},
                 {1, 1, 1, 1600, 0, kFails},         {1, 1, 1, 10000, 0, kFails},
                 {1, 1, 1, 2024, INT_MAX, kFails},   {1, 1, 1, 2024, INT_MIN, kFails}};
    for (const auto& c : cases) {
        EXPECT_EQ(Nth(c.index, c.weekday, c.month, c.year, c.offset), c.expected)
            << c.index << " " << c.weekday << " " << c.month << " " << c.year << " " << c.offset;
    }
}

// Every index and weekday of every month of a few centuries, against the days of each month
// listed by weekday from a day-by-day walk.
TEST(NthWeekday, MatchesTheWeekdaysOfEachMonth) {
    CivilDay c;
    std::vector<int> days[7];
    for (int n = kFirstDayNumber; n <= kLastDayNumber; ++n) {
        days[c.weekday].push_back(c.day);
        const int year = c.year, month = c.month;
        NextCivilDay(c);
        if (c.month == month) continue;
        const bool checked = year < 1700 || (year >= 1990 && year < 2110) || year >= 9900;
        for (int weekday = 0; checked && weekday <= 7; ++weekday) {
            const std::vector<int>& list = days[weekday % 7];
            for (int index = 1; index <= 5; ++index) {
                const int day =
                    index <= static_cast<int>(list.size()) ? list[index - 1] : list.back();
                ASSERT_EQ(Nth(index, weekday, month, year), DateText(year, month, day))
                    << index << " " << weekday;
            }
        }
        for (auto& list : days) list.clear();
    }
}

} // namespace
