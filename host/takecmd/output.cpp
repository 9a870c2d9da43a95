// Output of the host and the output operations offered to plugins.
#include "host/takecmd/output.h"

#include "base/host_api.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr size_t kFormatSize = 16384;
constexpr size_t kChunk = 2048;

void WriteBytes(HANDLE handle, const char* bytes, DWORD count) {
    while (count > 0) {
        DWORD done = 0;
        if (!WriteFile(handle, bytes, count, &done, nullptr) || done == 0) return;
        bytes += done;
        count -= done;
    }
}

void WriteConsoleText(HANDLE handle, const wchar_t* text, size_t length) {
    while (length > 0) {
        DWORD done = 0;
        DWORD chunk = static_cast<DWORD>(std::min(length, kChunk));
        if (!WriteConsoleW(handle, text, chunk, &done, nullptr) || done == 0) return;
        text += done;
        length -= done;
    }
}

void WriteUtf8(HANDLE handle, const wchar_t* text, size_t length) {
    char bytes[3 * kChunk];
    while (length > 0) {
        size_t chunk = std::min(length, kChunk);
        // A surrogate pair must reach the converter whole.
        if (chunk < length && IS_HIGH_SURROGATE(text[chunk - 1])) --chunk;
        int count = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(chunk), bytes,
                                        sizeof bytes, nullptr, nullptr);
        if (count > 0) WriteBytes(handle, bytes, static_cast<DWORD>(count));
        text += chunk;
        length -= chunk;
    }
}

CONSOLE_SCREEN_BUFFER_INFO ScreenInfo(bool* ok) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    *ok = GetConsoleScreenBufferInfo(StdOut(), &info) != 0;
    return info;
}

} // namespace

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

void WriteText(HANDLE handle, const wchar_t* text, size_t length) {
    if (text == nullptr || handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    if (IsConsole(handle))
        WriteConsoleText(handle, text, length);
    else
        WriteUtf8(handle, text, length);
}

void WriteText(HANDLE handle, const wchar_t* text) {
    if (text != nullptr) WriteText(handle, text, wcslen(text));
}

int WriteFormatted(HANDLE handle, const wchar_t* format, va_list args) {
    if (format == nullptr) return 0;
    wchar_t text[kFormatSize];
    text[kFormatSize - 1] = L'\0';
    int count = _vsnwprintf(text, kFormatSize - 1, format, args);
    size_t length = count < 0 ? wcslen(text) : static_cast<size_t>(count);
    WriteText(handle, text, length);
    return static_cast<int>(length);
}

void HostError(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    WriteFormatted(StdErr(), format, args);
    va_end(args);
    WriteText(StdErr(), L"\r\n", 2);
}

HOST_API int Qprintf(HANDLE handle, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    int count = WriteFormatted(handle, format, args);
    va_end(args);
    return count;
}

HOST_API int Printf(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    int count = WriteFormatted(StdOut(), format, args);
    va_end(args);
    return count;
}

HOST_API int ColorPrintf(int attribute, const wchar_t* format, ...) {
    bool console = false;
    CONSOLE_SCREEN_BUFFER_INFO before = ScreenInfo(&console);
    if (console) SetConsoleTextAttribute(StdOut(), static_cast<WORD>(attribute & 0xFF));
    va_list args;
    va_start(args, format);
    int count = WriteFormatted(StdOut(), format, args);
    va_end(args);
    if (console) SetConsoleTextAttribute(StdOut(), before.wAttributes);
    return count;
}

HOST_API void QPuts(const wchar_t* text) {
    WriteText(StdOut(), text);
}

HOST_API void CrLf(void) {
    WriteText(StdOut(), L"\r\n", 2);
}

HOST_API void SetColors(int attribute) {
    if (IsConsole(StdOut())) SetConsoleTextAttribute(StdOut(), static_cast<WORD>(attribute & 0xFF));
}

HOST_API void GetAttribute(unsigned int* normal, unsigned int* inverse) {
    bool console = false;
    CONSOLE_SCREEN_BUFFER_INFO info = ScreenInfo(&console);
    unsigned int attribute = console ? info.wAttributes & 0xFFu : 0x07u;
    if (normal != nullptr) *normal = attribute;
    if (inverse != nullptr) *inverse = ((attribute & 0x0Fu) << 4) | ((attribute & 0xF0u) >> 4);
}

HOST_API int GetScrRows(void) {
    bool console = false;
    CONSOLE_SCREEN_BUFFER_INFO info = ScreenInfo(&console);
    return console ? info.srWindow.Bottom - info.srWindow.Top + 1 : 25;
}

HOST_API int QueryIsConsole(HANDLE handle) {
    return IsConsole(handle) ? 1 : 0;
}
