#include "functions/date_result.h"

wchar_t* WriteDigits(wchar_t* out, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = static_cast<wchar_t>(L'0' + value % 10);
    return out + width;
}

int WriteDateResult(wchar_t* buffer, const SYSTEMTIME& date) {
    wchar_t* out = WriteDigits(buffer, date.wYear, 4);
    *out++ = L'-';
    out = WriteDigits(out, date.wMonth, 2);
    *out++ = L'-';
    *WriteDigits(out, date.wDay, 2) = L'\0';
    return 0;
}
