// Writing text the way the user should see it: wide text straight to a console, UTF-8 to
// files and pipes, unbuffered so that standard output and error stay in order.
#pragma once

#include "base/systime.h"

#include <cstdarg>
#include <cstddef>

inline HANDLE StdOut() {
    return GetStdHandle(STD_OUTPUT_HANDLE);
}
inline HANDLE StdErr() {
    return GetStdHandle(STD_ERROR_HANDLE);
}
inline HANDLE StdIn() {
    return GetStdHandle(STD_INPUT_HANDLE);
}

bool IsConsole(HANDLE handle);
void WriteText(HANDLE handle, const wchar_t* text, size_t length);
void WriteText(HANDLE handle, const wchar_t* text);

// Formats a printf-style wide format (%s is a wide string) and writes it; returns the
// number of characters written. Text beyond the formatting buffer is cut off.
int WriteFormatted(HANDLE handle, const wchar_t* format, va_list args);

// The host's own complaints: one line on standard error.
void HostError(const wchar_t* format, ...);
