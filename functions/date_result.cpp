#include "functions/date_result.h"

#include "base/text_scan.h"

int WriteDateResult(wchar_t* buffer, const SYSTEMTIME& date) {
    wchar_t* out = WriteDigits(buffer, date.wYear, 4);
    *out++ = L'-';
    out = WriteDigits(out, date.wMonth, 2);
    *out++ = L'-';
    *WriteDigits(out, date.wDay, 2) = L'\0';
    return 0;
}
