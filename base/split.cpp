#include "base/split.h"

#include "base/report.h"

#include <cwctype>

ArgTokenStore ArgTokens;

namespace {

bool IsUrlColon(const wchar_t* x, int n) {
    return *x == L':' && n > 0 && std::iswalpha(x[-1]) && x[1] == L'/' && x[2] == L'/';
}

int ReportOverflow(int p) {
    ReportError(L"Buffer overflow: b = %d, MAX_ARG_LEN = %d \r\n", p, MAX_ARG_LEN);
    ArgTokens.count = -1;
    return -1;
}

void TrimTrailingSpace(int k) {
    for (int i = 0; i < k; ++i) {
        int& n = ArgTokens.length[i];
        while (n > 0 && std::iswspace(ArgTokens.token[i][n - 1])) ArgTokens.token[i][--n] = L'\0';
    }
}

} // namespace

int SplitArguments(const wchar_t* text, unsigned options) {
    if (text == nullptr) return -1;
    for (int i = 0; i < kMaxTokens; ++i) {
        ArgTokens.token[i] = nullptr;
        ArgTokens.length[i] = 0;
    }
    ArgTokens.count = 0;
    ArgTokens.text[0] = L'\0';

    int k = 0, n = 0, p = 0;
    bool quoted = false, url = false;
    // Closing a token moves past its terminator; the last slot is never written past.
    auto closeToken = [&]() {
        if (p >= MAX_ARG_LEN - 1) return false;
        ++k;
        ArgTokens.text[++p] = L'\0';
        n = 0;
        return true;
    };
    for (const wchar_t* x = text;; ++x) {
        const wchar_t c = *x;
        if (c == L'"') {
            quoted = !quoted;
            continue;
        }
        const bool space = c != L'\0' && std::iswspace(c);
        if (n == 0 && space && !quoted) continue;
        const bool separator = !quoted && ((space && (options & SPLIT_WHITESPACE)) ||
                                           (c == L',' && (options & SPLIT_COMMA)));
        if ((options & SPLIT_SWITCHES) && IsUrlColon(x, n)) url = true;
        if ((options & SPLIT_SWITCHES) && c == L'/' && !quoted && !url && n >= 2 &&
            k < kMaxTokens && ArgTokens.token[k][0] == L'/') {
            if (!closeToken()) return ReportOverflow(p);
        }
        if (c == L'\0') {
            if (n > 0) ++k;
            break;
        }
        if (separator) {
            if (k < kMaxTokens && !closeToken()) return ReportOverflow(p);
            quoted = url = false;
            continue;
        }
        if (p >= MAX_ARG_LEN - 1) return ReportOverflow(p);
        if (k >= kMaxTokens) continue;
        if (n == 0) ArgTokens.token[k] = &ArgTokens.text[p];
        ArgTokens.text[p++] = (options & SPLIT_UPPERCASE) && c >= L'a' && c <= L'z'
                                  ? static_cast<wchar_t>(c - L'a' + L'A')
                                  : c;
        ArgTokens.text[p] = L'\0';
        ArgTokens.length[k] = ++n;
    }
    TrimTrailingSpace(k);
    ArgTokens.count = k;
    return k;
}
