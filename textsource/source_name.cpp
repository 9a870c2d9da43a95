#include "textsource/source_name.h"

#include <cwchar>
#include <new>

namespace {

wchar_t FoldAscii(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c;
}

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (FoldAscii(c) >= L'a' && FoldAscii(c) <= L'f');
}

bool EndsFolder(wchar_t c) {
    return c == L'\\' || c == L'/' || c == L':';
}

} // namespace

wchar_t* ConcatNames(const wchar_t* head, const wchar_t* tail) {
    const std::size_t headLength = std::wcslen(head);
    const std::size_t tailLength = std::wcslen(tail);
    wchar_t* joined = new (std::nothrow) wchar_t[headLength + tailLength + 1];
    if (joined == nullptr) return nullptr;
    std::wmemcpy(joined, head, headLength);
    std::wmemcpy(joined + headLength, tail, tailLength + 1);
    return joined;
}

bool HasVolumePrefix(const wchar_t* name) {
    static constexpr wchar_t kVolume[] = L"volume{";
    for (const wchar_t* p = kVolume; *p; ++p, ++name) {
        if (FoldAscii(*name) != *p) return false;
    }
    return IsHexDigit(*name);
}

std::size_t AppendSeparator(wchar_t* folder, std::size_t length) {
    if (length > 0 && !EndsFolder(folder[length - 1])) {
        folder[length++] = L'\\';
    }
    folder[length] = L'\0';
    return length;
}
