// @INLIEU[date, infmt, mode, flags]: the weekday observed in place of a weekend date.
#include "base/split.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/parse.h"
#include "date/state.h"
#include "functions/arguments.h"
#include "functions/features.h"

#include <climits>

namespace {

constexpr int kModeCount = 6;
constexpr int kSaturday = 6;
constexpr int kSundayOnlyMode = 3;
constexpr unsigned kEmptyWhenKept = 0x1;

// Days to move, by mode and weekday (Sunday first); 0 keeps the date.
constexpr signed char kMove[kModeCount][7] = {
    {+1, 0, 0, 0, 0, 0, -1},   // nearest weekday
    {-2, 0, 0, 0, 0, 0, -1},   // previous Friday
    {+1, 0, 0, 0, 0, 0, +2},   // following Monday
    {+1, 0, 0, 0, 0, 0, 0},    // Sunday (only) to Monday
    {0, 0, -1, -2, -3, +3, 0}, // nearest Monday for Tuesday to Friday
    {0, 0, -4, +2, 0, 0, 0},   // Tuesday back, Wednesday on, to a Friday
};

// Reads token k as an unsigned number no larger than limit; absent gives 0.
bool ReadUnsignedToken(int k, int limit, int* value) {
    *value = TokenPresent(k) ? ParseUnsigned(ArgTokens.token[k]) : 0;
    return *value >= 0 && *value <= limit;
}

} // namespace

PLUGIN_EXPORT int WINAPI f_inlieu(wchar_t* buffer) {
    if (buffer == nullptr) return 1;
    SplitArguments(buffer, SPLIT_UPPERCASE | SPLIT_COMMA | SPLIT_WHITESPACE);
    LoadLocaleSettings();
    RefreshToday();

    unsigned order = 0;
    int n = 0;
    if (!ReadDateOrderArgument(1, &order) || !ReadDateArgument(0, order, &n)) return -1;
    int mode = 0, flags = 0;
    if (!ReadUnsignedToken(2, kModeCount - 1, &mode))
        return FailWithToken(L"Invalid mode \"%s\"\r\n", 2);
    if (!ReadUnsignedToken(3, INT_MAX, &flags))
        return FailWithToken(L"Invalid flags \"%s\"\r\n", 3);
    if (!IsValidDayNumber(n)) return FailOutOfRange();

    const int weekday = n % 7;
    const int move = kMove[mode][weekday];
    // The Saturday of mode 3 stays put but still counts as observed in lieu.
    const bool substituted = move != 0 || (mode == kSundayOnlyMode && weekday == kSaturday);
    const long long result = static_cast<long long>(n) + move;
    if (!IsValidDayNumber(result)) return FailOutOfRange();
    if ((flags & kEmptyWhenKept) && !substituted) {
        buffer[0] = L'\0';
        return 0;
    }
    return WriteDayNumberResult(buffer, result);
}
