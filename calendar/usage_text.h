// The usage part of the MAVO help text, from its first line to the last switch explained.
#pragma once

extern const wchar_t kMavoUsageText[];
