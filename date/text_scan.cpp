#include "date/text_scan.h"

#include <climits>

int ReadDecimal(const wchar_t* text, const wchar_t** end, bool* overflow) {
    const wchar_t* p = text;
    const bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+') ++p;
    // Accumulate the magnitude in 64 bits; once it passes 2^31 the value is clamped anyway.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    bool clamped = false;
    const wchar_t* digits = p;
    for (; IsDecimalDigit(*p); ++p) {
        if (clamped) continue;
        magnitude = magnitude * 10 + (*p - L'0');
        if (magnitude > limit) clamped = true;
    }
    if (p == digits) {
        *end = text;
        if (overflow) *overflow = false;
        return 0;
    }
    *end = p;
    if (overflow) *overflow = clamped;
    if (clamped) return negative ? INT_MIN : INT_MAX;
    return static_cast<int>(negative ? -magnitude : magnitude);
}
