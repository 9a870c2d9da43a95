#include "textsource/source_name.h"

#include "base/text_scan.h"

#include <cwchar>
#include <new>

namespace {

bool IsHexDigit(wchar_t c) {
    return IsDecimalDigit(c) || (FoldAscii(c) >= L'A' && FoldAscii(c) <= L'F');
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
    constexpr std::size_t kVolumeLength = sizeof kVolume / sizeof kVolume[0] - 1;
    return CompareFolded(name, kVolume, kVolumeLength) == 0 && IsHexDigit(name[kVolumeLength]);
}

std::size_t AppendSeparator(wchar_t* folder, std::size_t length) {
    if (length > 0 && !EndsFolder(folder[length - 1])) {
        folder[length++] = L'\\';
    }
    folder[length] = L'\0';
    return length;
}
