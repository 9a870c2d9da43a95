// An independent civil calendar for checking the date core: it steps one day at a time with
// its own month lengths and counts weekdays, sharing no code with the routines under test.
#pragma once

#include <string>

#include "base/systime.h"

struct CivilDay {
    int year = 1601;
    int month = 1;
    int day = 1;
    int weekday = 1; // 0 = Sunday; 1601-01-01 was a Monday
    int ordinal = 1; // day of the year, 1 January = 1
};

inline bool CivilLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline int CivilMonthDays(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && CivilLeap(year) ? 29 : kDays[month - 1];
}

inline void NextCivilDay(CivilDay& c) {
    c.weekday = (c.weekday + 1) % 7;
    ++c.ordinal;
    if (++c.day <= CivilMonthDays(c.year, c.month)) return;
    c.day = 1;
    if (++c.month <= 12) return;
    c.month = 1;
    c.ordinal = 1;
    ++c.year;
}

inline std::wstring Padded(long long value, int width) {
    std::wstring digits = std::to_wstring(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), L'0');
    return digits;
}

// "yyyy-mm-dd", as the plugin writes dates.
inline std::wstring DateText(int year, int month, int day) {
    return Padded(year, 4) + L"-" + Padded(month, 2) + L"-" + Padded(day, 2);
}

inline std::wstring DateText(const SYSTEMTIME& t) {
    return DateText(t.wYear, t.wMonth, t.wDay);
}
