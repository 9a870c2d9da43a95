// @EASTER[year, church, fmt, offset]: Easter Sunday of a year, optionally moved by days.
#include "date/easter.h"
#include "base/split.h"
#include "date/parse.h"
#include "date/state.h"
#include "functions/arguments.h"
#include "functions/date_result.h"
#include "functions/features.h"
#include "functions/year_search.h"

namespace {
constexpr int kMaxOffset = 366;
}

PLUGIN_EXPORT int WINAPI f_easter(wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    SplitArguments(buffer, SPLIT_UPPERCASE | SPLIT_COMMA | SPLIT_WHITESPACE);
    RefreshToday();

    bool wildcard = false;
    const int year = ReadYearToken(0, &wildcard);
    if (year < 0) return FailWithToken(L"Invalid year \"%s\"\r\n", 0);
    int church = 0;
    if (TokenPresent(1)) {
        church = ParseUnsigned(ArgTokens.token[1]);
        if (church < 0 || church > 1) return FailWithToken(L"Invalid church \"%s\"\r\n", 1);
    }
    if (!FormatTokenValid(2)) return FailWithToken(L"Bad format \"%s\"\r\n", 2);
    int offset = 0;
    if (TokenPresent(3) && !ReadBoundedNumber(3, kMaxOffset, true, &offset))
        return FailWithToken(L"Bad offset \"%s\"\r\n", 3);

    auto rule = [church, offset](int y, SYSTEMTIME* out) {
        return EasterDate(y, church, offset, out);
    };
    SYSTEMTIME date = {};
    if (RuleDate(year, wildcard, rule, &date) < 0) return FailOutOfRange();
    return WriteDateResult(buffer, date);
}
