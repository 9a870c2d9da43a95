#include "date/easter.h"

#include "date/calendar_math.h"

namespace {

// Stores the date and moves it by offset days; -1 (out keeping the unshifted date) when the
// result leaves the supported range.
int StoreShifted(int year, int month, int day, int offset, SYSTEMTIME* out) {
    out->wYear = static_cast<WORD>(year);
    out->wMonth = static_cast<WORD>(month);
    out->wDay = static_cast<WORD>(day);
    if (offset == 0) return 0;
    const long long n = static_cast<long long>(DateToDayNumber(year, month, day)) + offset;
    if (!IsValidDayNumber(n)) return -1;
    return DayNumberToDate(static_cast<int>(n), out);
}

// Easter month and day from the paschal full moon correction I and the weekday term J.
void EasterFromTerms(int i, int j, int* month, int* day) {
    const int l = i - j;
    *month = 3 + (l + 40) / 44;
    *day = l + 28 - 31 * (*month / 4);
}

// Gregorian computus in Oudin's formulation.
void WesternEaster(int year, int* month, int* day) {
    const int g = year % 19;
    const int k = year / 100;
    const int h = (k - k / 4 - (8 * k + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - k + k / 4) % 7;
    EasterFromTerms(i, j, month, day);
}

// Julian computus, then moved by the Julian-Gregorian shift of that year. From 4338 on the
// shift exceeds a month, so the carry repeats until the day fits its month.
void EasternEaster(int year, int* month, int* day) {
    const int g = year % 19;
    const int i = (19 * g + 15) % 30;
    const int j = (year + year / 4 + i) % 7;
    EasterFromTerms(i, j, month, day);
    *day += 10 + (year - 1600) / 100 - (year - 1600) / 400;
    while (*day > kMonthLength[*month][0]) {
        *day -= kMonthLength[*month][0];
        ++*month;
    }
}

} // namespace

int EasterDate(int year, int church, int offset, SYSTEMTIME* out) {
    if (!IsYear(year) || (church != 0 && church != 1)) return -1;
    int month = 0, day = 0;
    if (church == 0) {
        WesternEaster(year, &month, &day);
    } else {
        EasternEaster(year, &month, &day);
    }
    return StoreShifted(year, month, day, offset, out);
}

int NthWeekdayOfMonth(int index, int weekday, int month, int year, int offset, SYSTEMTIME* out) {
    if (index < 1 || index > 5 || weekday < 0 || weekday > 7) return -1;
    if (month < 1 || month > 12 || !IsYear(year)) return -1;
    const int first = DateToDayNumber(year, month, 1) % 7;
    const int delta = (weekday % 7 - first + 7) % 7;
    int day = 1 + delta + 7 * (index - 1);
    if (day > kMonthLength[month][IsLeapYear(year)]) day -= 7;
    return StoreShifted(year, month, day, offset, out);
}
