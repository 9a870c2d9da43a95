#include "functions/arguments.h"

#include "base/report.h"
#include "base/split.h"
#include "base/text_scan.h"
#include "date/calendar_math.h"
#include "date/parse.h"
#include "date/state.h"
#include "functions/date_result.h"

#include <cwchar>

int FailWithToken(const wchar_t* format, int k) {
    ReportTokenError(format, k);
    return -1;
}

int FailWithMessage(const wchar_t* message) {
    ReportError(L"%s", message);
    return -1;
}

int FailOutOfRange() {
    return FailWithMessage(L"Resulting date out of range\r\n");
}

bool ReadBoundedNumber(int k, int limit, bool wholeToken, int* value) {
    const wchar_t* text = ArgTokens.token[k];
    if (!StartsWithNumber(text)) return false;
    const wchar_t* end = nullptr;
    const int number = ReadDecimal(text, &end);
    if (wholeToken && *end != L'\0') return false;
    // A clamped overflow lies far outside every limit used here.
    if (number < -limit || number > limit) return false;
    *value = number;
    return true;
}

int ReadYearToken(int k, bool* wildcard) {
    *wildcard = false;
    const int fallback = g_ruleYear != 0 ? g_ruleYear : g_today.wYear;
    if (!TokenPresent(k)) return fallback;
    // Tokens are upper-cased by the split, so plain comparison ignores case.
    if (wcscmp(ArgTokens.token[k], L"*") == 0) {
        *wildcard = true;
        return fallback;
    }
    return ParseYear(ArgTokens.token[k]);
}

bool FormatTokenValid(int k) {
    return !TokenPresent(k) || ParseUnsigned(ArgTokens.token[k]) >= 0;
}

bool ReadDateOrderArgument(int k, unsigned* order) {
    *order = kOrderDefault;
    if (!TokenPresent(k)) return true;
    const int code = ParseUnsigned(ArgTokens.token[k]);
    if (code < 0) {
        ReportTokenError(L"Invalid date format \"%s\"\r\n", k);
        return false;
    }
    *order = static_cast<unsigned>(code);
    return true;
}

bool ReadDateArgument(int k, unsigned order, int* dayNumber) {
    SYSTEMTIME date = g_today;
    if (TokenPresent(k) &&
        ParseDate(ArgTokens.token[k], static_cast<unsigned char>(order), &date) < 0) {
        ReportTokenError(L"Invalid date \"%s\"\r\n", k);
        return false;
    }
    *dayNumber = DateToDayNumber(date.wYear, date.wMonth, date.wDay);
    return true;
}

int WriteDayNumberResult(wchar_t* buffer, long long n) {
    if (!IsValidDayNumber(n)) return FailOutOfRange();
    SYSTEMTIME date = {};
    DayNumberToDate(static_cast<int>(n), &date);
    return WriteDateResult(buffer, date);
}
