#include "date/calendar_math.h"

#include "date/state.h"

const int kMonthLength[13][2] = {{0, 0},   {31, 31}, {28, 29}, {31, 31}, {30, 30},
                                 {31, 31}, {30, 30}, {31, 31}, {31, 31}, {30, 30},
                                 {31, 31}, {30, 30}, {31, 31}};

const int kDaysBeforeMonth[13][2] = {{0, 0},     {0, 0},     {31, 31},   {59, 60},   {90, 91},
                                     {120, 121}, {151, 152}, {181, 182}, {212, 213}, {243, 244},
                                     {273, 274}, {304, 305}, {334, 335}};

int IsLeapYear(int year) {
    if (year % 400 == 0) return 1;
    if (year % 100 == 0) return 0;
    return year % 4 == 0 ? 1 : 0;
}

int DateToDayNumber(int year, int month, int day) {
    if (year < kMinYear || year > kMaxYear) return -1;
    if (month < 1 || month > 12) return -1;
    const int leap = IsLeapYear(year);
    if (day < 1 || day > kMonthLength[month][leap]) return -1;
    const int r = year - kMinYear;
    return 365 * r + r / 4 - r / 100 + r / 400 + kDaysBeforeMonth[month][leap] + day;
}

int DayNumberToDate(int n, SYSTEMTIME* out) {
    if (!IsValidDayNumber(n)) return -1;
    int y = kMinYear + n / 366;
    while (DateToDayNumber(y, 12, 31) < n) ++y;
    const int ordinal = n - DateToDayNumber(y, 1, 1) + 1;
    const int leap = IsLeapYear(y);
    int m = 1;
    while (m < 12 && kDaysBeforeMonth[m + 1][leap] < ordinal) ++m;
    out->wYear = static_cast<WORD>(y);
    out->wMonth = static_cast<WORD>(m);
    out->wDay = static_cast<WORD>(ordinal - kDaysBeforeMonth[m][leap]);
    out->wDayOfWeek = static_cast<WORD>(n % 7);
    return 0;
}

int IsoWeekOneOffset(int year) {
    if (year < kMinYear || year > kMaxYear) return -999;
    int w = DateToDayNumber(year, 1, 4) % 7;
    if (w == 0) w = 7;
    return 4 - w;
}

int IsoWeeksInYear(int year) {
    const int w = DateToDayNumber(year, 1, 1) % 7;
    if (w == 4 || (IsLeapYear(year) && w == 3)) return 53;
    return 52;
}

int IsAfterToday(const SYSTEMTIME* date) {
    if (date->wYear != g_today.wYear) return date->wYear > g_today.wYear ? 1 : 0;
    if (date->wMonth != g_today.wMonth) return date->wMonth > g_today.wMonth ? 1 : 0;
    return date->wDay > g_today.wDay ? 1 : 0;
}
