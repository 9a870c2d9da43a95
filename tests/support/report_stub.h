// Error reports recorded in memory instead of going through the host.
#pragma once

#include <string>

// Everything reported since the last ClearReported(); the prefix shows as "Mavo plugin: ".
const std::wstring& ReportedText();
void ClearReported();
