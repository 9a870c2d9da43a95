// Proleptic Gregorian arithmetic on serial day numbers: 1 is Monday 1601-01-01,
// 3,067,671 is Friday 9999-12-31, -1 means no valid date; weekday = n mod 7, 0 = Sunday.
#pragma once

#include "base/systime.h"

constexpr int kFirstDayNumber = 1;
constexpr int kLastDayNumber = 3067671;
constexpr int kMinYear = 1601;
constexpr int kMaxYear = 9999;

// [month][leap], row 0 is a placeholder so months index directly.
extern const int kMonthLength[13][2];
extern const int kDaysBeforeMonth[13][2];

int IsLeapYear(int year);
int DateToDayNumber(int year, int month, int day);
// Requires kFirstDayNumber <= n <= kLastDayNumber; returns -1 (out untouched) otherwise.
int DayNumberToDate(int n, SYSTEMTIME* out);
int IsoWeekOneOffset(int year);
int IsoWeeksInYear(int year);
// 1 when the date is strictly later than g_today.
int IsAfterToday(const SYSTEMTIME* date);

inline bool IsValidDayNumber(long long n) {
    return n >= kFirstDayNumber && n <= kLastDayNumber;
}

inline bool IsYear(long long year) {
    return year >= kMinYear && year <= kMaxYear;
}
