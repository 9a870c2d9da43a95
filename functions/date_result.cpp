#include "functions/date_result.h"

int WriteDateResult(wchar_t* buffer, const SYSTEMTIME& date) {
    wsprintfW(buffer, L"%04u-%02u-%02u", date.wYear, date.wMonth, date.wDay);
    return 0;
}
