// The internal variables _T4, _TOMORROW and _YESTERDAY.
#include "base/text_scan.h"
#include "date/calendar_math.h"
#include "date/state.h"
#include "functions/date_result.h"
#include "functions/features.h"

#include <cwchar>

namespace {

// Writes today moved by delta days, or "-1" when that leaves the calendar range.
int WriteTodayShifted(wchar_t* buffer, int delta) {
    if (buffer == nullptr) return 1;
    RefreshToday();
    const int n = DateToDayNumber(g_today.wYear, g_today.wMonth, g_today.wDay);
    SYSTEMTIME date = {};
    if (n < 1 || !IsValidDayNumber(static_cast<long long>(n) + delta)) {
        wcscpy(buffer, L"-1");
        return 0;
    }
    DayNumberToDate(n + delta, &date);
    return WriteDateResult(buffer, date);
}

} // namespace

PLUGIN_EXPORT int WINAPI _t4(wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    RefreshToday();
    *WriteDigits(WriteDigits(buffer, g_today.wHour, 2), g_today.wMinute, 2) = L'\0';
    return 0;
}

PLUGIN_EXPORT int WINAPI _tomorrow(wchar_t* buffer) {
    return WriteTodayShifted(buffer, 1);
}

PLUGIN_EXPORT int WINAPI _yesterday(wchar_t* buffer) {
    return WriteTodayShifted(buffer, -1);
}
