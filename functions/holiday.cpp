// @HOLIDAY[index, dow, month, year, fmt, offset]: the n-th or last weekday of a month.
#include "base/split.h"
#include "date/easter.h"
#include "date/locale_settings.h"
#include "date/names.h"
#include "date/parse.h"
#include "date/state.h"
#include "functions/arguments.h"
#include "functions/date_result.h"
#include "functions/features.h"
#include "functions/year_search.h"

#include <cwchar>
#include <initializer_list>

namespace {

constexpr int kLastIndex = 5;
constexpr int kMaxOffset = 31;

// Index token: 1 to 5, or one of the words meaning the last.
int ReadIndex(const wchar_t* text) {
    const int index = ParseUnsigned(text);
    if (index >= 0) return index;
    for (const wchar_t* word : {L"L", L"F", L"LAST", L"FINAL"})
        if (wcscmp(text, word) == 0) return kLastIndex;
    return -1;
}

} // namespace

PLUGIN_EXPORT int WINAPI f_holiday(wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    SplitArguments(buffer, SPLIT_UPPERCASE | SPLIT_COMMA | SPLIT_WHITESPACE);
    LoadLocaleSettings();
    RefreshToday();

    if (!TokenPresent(0)) return FailWithMessage(L"No index\r\n");
    const int index = ReadIndex(ArgTokens.token[0]);
    if (index < 1 || index > kLastIndex) return FailWithToken(L"Bad index \"%s\"\r\n", 0);
    if (!TokenPresent(1)) return FailWithMessage(L"No day-of-the-week\r\n");
    const int weekday = ParseWeekday(ArgTokens.token[1]);
    if (weekday < 0) return FailWithToken(L"Bad day-of-the-week \"%s\"\r\n", 1);
    if (!TokenPresent(2)) return FailWithMessage(L"No month\r\n");
    const int month = ParseMonth(ArgTokens.token[2]);
    if (month < 1 || month > 12) return FailWithToken(L"Bad month \"%s\"\r\n", 2);
    bool wildcard = false;
    const int year = ReadYearToken(3, &wildcard);
    if (year < 0) return FailWithToken(L"Bad year \"%s\"\r\n", 3);
    if (!FormatTokenValid(4)) return FailWithToken(L"Bad format \"%s\"\r\n", 4);
    int offset = 0;
    if (TokenPresent(5) && !ReadBoundedNumber(5, kMaxOffset, false, &offset))
        return FailWithToken(L"Bad offset \"%s\"\r\n", 5);

    auto rule = [=](int y, SYSTEMTIME* out) {
        return NthWeekdayOfMonth(index, weekday, month, y, offset, out);
    };
    SYSTEMTIME date = {};
    if (RuleDate(year, wildcard, rule, &date) < 0) return FailOutOfRange();
    return WriteDateResult(buffer, date);
}
