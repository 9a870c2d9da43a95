// The operations of the host library TakeCmd.dll that the plugin calls: what the plugin
// passes and what it relies on. The stand-in host's build defines MAVO_HOST_BUILD and exports
// the same declarations.
//
// Ownership: the caller owns every buffer and string it passes; the host keeps no pointer
// past the call. Threads: the host calls the plugin on one thread, and ExpandVariables may
// call back into the plugin's own functions, on that thread, before it returns.
// Formats are printf-style with %s taking a wide string.
#pragma once

#include "base/systime.h"

#if !defined(_WIN32)
#define HOST_API extern "C"
#elif defined(MAVO_HOST_BUILD)
#define HOST_API extern "C" __declspec(dllexport)
#else
#define HOST_API extern "C" __declspec(dllimport)
#endif

// Characters, terminator included, of every argument and result buffer the host hands a
// feature, of its command lines and of the longest text ExpandVariables produces.
constexpr int kHostBufferSize = 8192;
// Characters, terminator included, of QueryTrueName's output buffer.
constexpr int kTrueNameSize = 16384;

// Formatted text on handle; the plugin passes only the standard-error handle. Returns the
// number of characters written.
HOST_API int Qprintf(HANDLE handle, const wchar_t* format, ...);
// Formatted text on standard output, which may be redirected.
HOST_API int Printf(const wchar_t* format, ...);
// Formatted text on standard output in the console attribute given (background in bits 4-7,
// foreground in bits 0-3); on other output the attribute is ignored.
HOST_API int ColorPrintf(int attribute, const wchar_t* format, ...);
// The text on standard output, no line end added.
HOST_API void QPuts(const wchar_t* text);
// One line end on standard output.
HOST_API void CrLf(void);
// Makes attribute the console's current one (nothing when output is no console).
HOST_API void SetColors(int attribute);
// *normal receives the console's current attribute; *inverse is not used by the plugin.
HOST_API void GetAttribute(unsigned int* normal, unsigned int* inverse);
// Rows of the console window, for paging.
HOST_API int GetScrRows(void);
// Non-zero when handle (standard output) is a console: colour and paging apply only then.
HOST_API int QueryIsConsole(HANDLE handle);
// Non-zero when a keystroke is waiting.
HOST_API int QueryKeyWaiting(void);
// Lets the host idle for a moment; the pager passes 0 while it waits for a key.
HOST_API void tty_yield(int milliseconds);
// Discards the keystrokes waiting.
HOST_API void EatKeystrokes(void);
// Expands the host's variables and variable functions in buffer, in place; buffer must hold
// kHostBufferSize characters and the plugin passes the flag 1. Returns 0, or non-zero with
// the buffer emptied when an expansion failed.
HOST_API int ExpandVariables(wchar_t* buffer, int flag);
// Writes the fully qualified true name of the file into out (kTrueNameSize characters).
// Returns 0, or non-zero with out empty when the name has no true name.
HOST_API int QueryTrueName(const wchar_t* name, wchar_t* out);
// Unloads the plugin of that name from the host.
HOST_API int UnloadOnePlugin(const wchar_t* name);
