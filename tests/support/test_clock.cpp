#include "tests/support/test_clock.h"

#include "date/calendar_math.h"
#include "date/state.h"

namespace {
SYSTEMTIME clockTime = {2024, 3, 5, 15, 12, 0, 0, 0};
}

void SetTestClock(int year, int month, int day, int hour, int minute) {
    clockTime = SYSTEMTIME{};
    clockTime.wYear = static_cast<WORD>(year);
    clockTime.wMonth = static_cast<WORD>(month);
    clockTime.wDay = static_cast<WORD>(day);
    clockTime.wHour = static_cast<WORD>(hour);
    clockTime.wMinute = static_cast<WORD>(minute);
    const int n = DateToDayNumber(year, month, day);
    clockTime.wDayOfWeek = static_cast<WORD>(n > 0 ? n % 7 : 0);
}

void RefreshToday() {
    g_today = clockTime;
}
