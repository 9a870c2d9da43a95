// Year-range prefixes of holiday rules: (from-to?step=remainder) groups before the date.
#include "holidays/table.h"

#include <cwchar>
#include <cwctype>

#include "base/text_scan.h"
#include "date/calendar_math.h"

// Reads one group after its '('; the position of the character after ')' or null when
// the group is malformed. from, to, step and remainder keep the earlier group's values;
// numbers are clamped, so long runs of digits simply fall out of range.
static const wchar_t* ReadGroup(const wchar_t* p, int& from, int& to, int& step, int& remainder) {
    if (IsDecimalDigit(*p)) {
        from = ReadDecimal(p, &p);
        if (!IsYear(from)) return nullptr;
    }
    if (*p == L'-') {
        ++p;
        if (*p != L')' && *p != L'?') {
            if (!IsDecimalDigit(*p)) return nullptr;
            to = ReadDecimal(p, &p);
            if (!IsYear(to)) return nullptr;
        }
    }
    if (*p == L'?') {
        ++p;
        if (!IsDecimalDigit(*p)) return nullptr;
        step = ReadDecimal(p, &p);
        if (step < 1 || step > 100) return nullptr;
        if (*p == L'=') {
            ++p;
            if (!IsDecimalDigit(*p)) return nullptr;
            remainder = ReadDecimal(p, &p);
            if (remainder >= step) return nullptr;
        }
    }
    return *p == L')' ? p + 1 : nullptr;
}

int MatchYearRange(wchar_t* text, int year) {
    int from = kMinYear, to = kMaxYear, step = 0, remainder = 0;
    const wchar_t* rest = text; // start of the first group not yet consumed
    int result = 0;
    while (result == 0 && *rest == L'(') {
        const wchar_t* after = ReadGroup(rest + 1, from, to, step, remainder);
        if (after == nullptr) {
            result = -1;
            break;
        }
        while (iswspace(*after)) ++after;
        rest = after;
        if (year < from || year > to || (step > 1 && year % step != remainder)) result = 1;
    }
    if (rest != text) wmemmove(text, rest, wcslen(rest) + 1);
    return result;
}
