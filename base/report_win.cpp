#include "base/report.h"

#include "base/host_api.h"
#include "base/module.h"
#include "base/split.h"

#include <cstdarg>
#include <cwchar>

namespace {
HANDLE StandardError() {
    return GetStdHandle(STD_ERROR_HANDLE);
}
} // namespace

int ReportErrorPrefix() {
    Qprintf(StandardError(), L"%s plugin: ", kPluginName);
    wchar_t buffer[MAX_ARG_LEN] = {};
    wcscpy(buffer, L"%_batch");
    ExpandVariables(buffer, 1);
    if (buffer[0] == L'0') return 0;
    wcscpy(buffer, L"%_batchname [%_batchline]  ");
    ExpandVariables(buffer, 1);
    Qprintf(StandardError(), L"%s", buffer);
    return 0;
}

void ReportError(const wchar_t* format, ...) {
    ReportErrorPrefix();
    // Room for a whole argument token quoted inside the longest message.
    wchar_t message[MAX_ARG_LEN + 128];
    va_list args;
    va_start(args, format);
    _vsnwprintf(message, sizeof message / sizeof message[0] - 1, format, args);
    va_end(args);
    message[sizeof message / sizeof message[0] - 1] = L'\0';
    Qprintf(StandardError(), L"%s", message);
}

void ReportTokenError(const wchar_t* format, int k) {
    ReportError(format, TokenPresent(k) ? ArgTokens.token[k] : L"");
}
