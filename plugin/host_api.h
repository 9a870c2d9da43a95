// Operations of the host library TakeCmd.dll that the plugin imports. The host's own
// build defines MAVO_HOST_BUILD and exports the same declarations.
#pragma once

#include "date/systime.h"

#ifdef MAVO_HOST_BUILD
#define HOST_API extern "C" __declspec(dllexport)
#else
#define HOST_API extern "C" __declspec(dllimport)
#endif

HOST_API int Qprintf(HANDLE handle, const wchar_t* format, ...);
HOST_API int Printf(const wchar_t* format, ...);
HOST_API int ColorPrintf(int attribute, const wchar_t* format, ...);
HOST_API void QPuts(const wchar_t* text);
HOST_API void CrLf(void);
HOST_API void SetColors(int attribute);
HOST_API void GetAttribute(unsigned int* normal, unsigned int* inverse);
HOST_API int GetScrRows(void);
HOST_API int QueryIsConsole(HANDLE handle);
HOST_API int QueryKeyWaiting(void);
HOST_API void tty_yield(int milliseconds);
HOST_API void EatKeystrokes(void);
HOST_API int ExpandVariables(wchar_t* buffer, int flag);
HOST_API int QueryTrueName(const wchar_t* name, wchar_t* out);
HOST_API int UnloadOnePlugin(const wchar_t* name);
