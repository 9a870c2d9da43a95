// The host-callable date functions and internal variables. Each takes the host's argument
// buffer (kHostBufferSize characters) and writes its result over it: 0 on success, -1 after
// an error message (buffer untouched), 1 at once for a null buffer.
#pragma once

#include "base/module.h"

PLUGIN_EXPORT int WINAPI f_easter(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI f_holiday(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI f_inlieu(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI f_nextdow(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI _t4(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI _tomorrow(wchar_t* buffer);
PLUGIN_EXPORT int WINAPI _yesterday(wchar_t* buffer);
