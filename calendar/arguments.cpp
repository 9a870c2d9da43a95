// Plain arguments of the MAVO command: a full date, a month (number or name), a year.
#include <cwchar>

#include "base/report.h"
#include "base/split.h"
#include "base/text_scan.h"
#include "calendar/options.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/names.h"
#include "date/parse.h"
#include "date/state.h"

namespace {

constexpr int kMonthKeyLength = 3;
constexpr int kMonday = 1;

// The first three characters of a name, upper-cased as tokens are.
void MonthKey(const wchar_t* name, wchar_t (&key)[kMonthKeyLength + 1]) {
    int n = 0;
    for (; n < kMonthKeyLength && name[n]; ++n) key[n] = name[n];
    key[n] = L'\0';
    UpperCaseText(key, n);
}

// English names first, then the locale's abbreviations; 0 when none matches.
int MatchMonthName(const wchar_t* token) {
    wchar_t tokenKey[kMonthKeyLength + 1];
    wchar_t nameKey[kMonthKeyLength + 1];
    MonthKey(token, tokenKey);
    for (int month = 1; month <= 12; ++month) {
        MonthKey(kEnglishMonthName[month], nameKey);
        if (wcscmp(tokenKey, nameKey) == 0) return month;
    }
    for (int month = 1; month <= 12; ++month) {
        MonthKey(g_monthAbbrev[month], nameKey);
        if (wcscmp(tokenKey, nameKey) == 0) return month;
    }
    return 0;
}

// A number that is neither a compact date: the month if still free, else the year.
TokenResult ApplyNumber(int k, int value, RunSettings& settings) {
    if (value >= 1 && value <= 12 && settings.month == 0) {
        settings.month = value;
    } else if (value >= kMinYear && value <= kMaxYear && settings.year == 0) {
        settings.year = value;
    } else {
        ReportTokenError(L"MAVO syntax error \"%s\"\r\n", k);
        return TokenResult::kFailed;
    }
    return TokenResult::kApplied;
}

// The locale's first day, unless /W: names one or /I asks for Monday.
int FirstDayOfWeek(const RunSettings& settings) {
    if (settings.firstDayOverride >= 0) return settings.firstDayOverride;
    return settings.weekNumbers ? kMonday : g_firstDayOfWeek;
}

} // namespace

TokenResult ApplyPlainArgument(int k, RunSettings& settings) {
    UpperCaseToken(k);
    const wchar_t* token = ArgTokens.token[k];
    if (AllDigits(token)) {
        const int value = ParseUnsigned(token);
        if (value < kCompactDateMin || value > kCompactDateMax)
            return ApplyNumber(k, value, settings);
    }
    if (!settings.haveFullDate && ParseDate(token, 0, &settings.fullDate) == 0)
        settings.haveFullDate = true;
    // Once a month or a full date is known, further words are ignored.
    if (settings.month != 0 || settings.haveFullDate) return TokenResult::kApplied;
    settings.month = MatchMonthName(token);
    if (settings.month != 0) return TokenResult::kApplied;
    ReportTokenError(L"Invalid date \"%s\"\r\n", k);
    return TokenResult::kFailed;
}

TokenResult DecideCalendar(RunSettings& settings, CalendarRequest& request) {
    request = {0,
               0,
               0,
               settings.weekNumbers,
               settings.localeNames,
               settings.holidays.mark,
               FirstDayOfWeek(settings),
               settings.colour};
    if (settings.haveFullDate) {
        request.year = settings.fullDate.wYear;
        request.month = settings.fullDate.wMonth;
        request.highlightDay = settings.fullDate.wDay;
    } else if (settings.year != 0 && settings.month == 0) {
        settings.render = RenderYear;
        request.year = settings.year;
    } else if (settings.month != 0) {
        request.month = settings.month;
        request.year = settings.year;
        // A month alone that has passed this year means the coming one.
        if (request.year == 0)
            request.year =
                g_today.wYear + (settings.month < g_today.wMonth && g_today.wYear < kMaxYear);
    } else {
        request.year = g_today.wYear;
        request.month = g_today.wMonth;
        request.highlightDay = settings.highlightToday ? g_today.wDay : 0;
    }
    // Only today can stand outside the calendar (the clock, or a date read as today).
    const int firstMonth = settings.render == RenderYear ? 0 : 1;
    if (!IsYear(request.year) || request.month < firstMonth || request.month > 12) {
        ReportError(L"Today's date is outside the supported range\r\n");
        return TokenResult::kFailed;
    }
    return TokenResult::kApplied;
}
