// Error reports recorded in memory instead of going through the host.
#pragma once

#include <string>

// Everything reported since the last ClearReported(); the prefix shows as "Mavo plugin: ".
const std::wstring& ReportedText();
void ClearReported();

// A wide printf format of the Windows convention (%s a wide string) as the C library here
// reads it.
std::wstring NativeFormat(const wchar_t* format);
