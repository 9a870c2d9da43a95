#include "tests/support/report_stub.h"

#include "base/report.h"
#include "base/split.h"

#include <cstdarg>
#include <cwchar>

namespace {
std::wstring reported;
} // namespace

std::wstring NativeFormat(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%') continue;
        if (p[1] == L'%') {
            out += *++p;
            continue;
        }
        // Flags, width and precision, then the conversion letter.
        while (p[1] != L'\0' && std::wcschr(L"-+ #0123456789.*", p[1]) != nullptr) out += *++p;
        if (p[1] == L's') out += L'l';
    }
    return out;
}

const std::wstring& ReportedText() {
    return reported;
}
void ClearReported() {
    reported.clear();
}

int ReportErrorPrefix() {
    reported += L"Mavo plugin: ";
    return 0;
}

void ReportError(const wchar_t* format, ...) {
    ReportErrorPrefix();
    wchar_t buffer[MAX_ARG_LEN * 2];
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], NativeFormat(format).c_str(), args);
    va_end(args);
    reported += buffer;
}

void ReportTokenError(const wchar_t* format, int k) {
    ReportError(format, ArgTokens.length[k] > 0 ? ArgTokens.token[k] : L"");
}
