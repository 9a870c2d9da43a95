// Fuzzes the path every feature's arguments take: the splitter under any options, then each
// token (and the whole text) read as a date in every field order and as a weekday list.
// Input: one byte of split options, one byte choosing the rule year, then UTF-16 code units
// (little-endian pairs), so surrogates and every control character come through as on Windows.
#include "base/split.h"
#include "date/calendar_math.h"
#include "date/names.h"
#include "date/parse.h"
#include "date/state.h"
#include "tests/support/report_stub.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>

namespace {

// Enough units to reach the splitter's overflow path.
constexpr size_t kMaxUnits = MAX_ARG_LEN + 64;
wchar_t text[kMaxUnits + 1];

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckTokenStore(int count) {
    Require(count >= -1 && count <= kMaxTokens && ArgTokens.count == count);
    for (int k = 0; k < kMaxTokens; ++k) {
        const int n = ArgTokens.length[k];
        Require(n >= 0 && n < MAX_ARG_LEN);
        if (count >= 0 && k >= count) Require(n == 0);
        if (n == 0) continue;
        const wchar_t* token = ArgTokens.token[k];
        Require(token >= ArgTokens.text && token + n < ArgTokens.text + MAX_ARG_LEN);
        Require(wcslen(token) == static_cast<size_t>(n));
    }
}

void CheckDate(const wchar_t* item) {
    for (unsigned order : {0u, 1u, 2u, 3u, 4u}) {
        SYSTEMTIME date = {};
        if (ParseDate(item, static_cast<unsigned char>(order), &date) < 0) continue;
        const int n = DateToDayNumber(date.wYear, date.wMonth, date.wDay);
        Require(IsValidDayNumber(n) && date.wDayOfWeek == n % 7);
    }
}

void CheckWeekdayList(const wchar_t* item) {
    const int set = ParseWeekdayList(item);
    Require(set >= -1 && set <= kWeekdaySetAll);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const unsigned options = data[0];
    g_ruleYear = data[1] == 0 ? 0 : kMinYear + data[1] * 37;
    size_t units = (size - 2) / 2;
    if (units > kMaxUnits) units = kMaxUnits;
    for (size_t i = 0; i < units; ++i)
        text[i] = static_cast<wchar_t>(data[2 + 2 * i] | data[3 + 2 * i] << 8);
    text[units] = L'\0';

    CheckTokenStore(SplitArguments(text, options));
    for (int k = 0; k < kMaxTokens; ++k) {
        if (!TokenPresent(k)) continue;
        CheckDate(ArgTokens.token[k]);
        CheckWeekdayList(ArgTokens.token[k]);
    }
    CheckDate(text);
    CheckWeekdayList(text);
    ClearReported();
    g_ruleYear = 0;
    return 0;
}
