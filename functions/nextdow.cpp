// @NEXTDOW[dow, date, index, infmt]: the n-th date after or before a start date that falls
// on one of a set of weekdays.
#include "base/split.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/names.h"
#include "date/state.h"
#include "functions/arguments.h"
#include "functions/features.h"

#include <bit>

namespace {

constexpr int kMaxIndex = 127;

bool Matches(int n, int set) {
    return (set >> (n % 7)) & 1;
}

// Walks from day n to the index-th matching day (0: the first on or after n), or -1 once
// the walk leaves the calendar.
int WalkToMatch(int n, int index, int set) {
    // An invalid start (a clock outside the calendar) must not be carried back into range.
    if (!IsValidDayNumber(n)) return -1;
    // Every 7 consecutive days hold exactly m matches: skip whole weeks first.
    const int m = std::popcount(static_cast<unsigned>(set));
    while (index > m) n += 7, index -= m;
    while (index < -m) n -= 7, index += m;
    const int step = index < 0 ? -1 : 1;
    while (IsValidDayNumber(n)) {
        if (index == 0 && Matches(n, set)) return n;
        n += step;
        if (index != 0 && IsValidDayNumber(n) && Matches(n, set)) index -= step;
    }
    return -1;
}

} // namespace

PLUGIN_EXPORT int WINAPI f_nextdow(wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    SplitArguments(buffer, SPLIT_UPPERCASE | SPLIT_COMMA);
    LoadLocaleSettings();
    RefreshToday();

    if (!TokenPresent(0)) return FailWithMessage(L"Missing days-of-the-week list\r\n");
    const int set = ParseWeekdayList(ArgTokens.token[0]);
    if (set <= 0) return FailWithToken(L"Invalid days-of-the-week list \"%s\"\r\n", 0);
    unsigned order = 0;
    int n = 0;
    if (!ReadDateOrderArgument(3, &order) || !ReadDateArgument(1, order, &n)) return -1;
    int index = 1;
    if (TokenPresent(2) && !ReadBoundedNumber(2, kMaxIndex, false, &index))
        return FailWithToken(L"Bad index \"%s\"\r\n", 2);
    return WriteDayNumberResult(buffer, WalkToMatch(n, index, set));
}
