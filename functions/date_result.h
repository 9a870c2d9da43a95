// Writing a date result into the host's argument buffer.
#pragma once

#include "base/systime.h"

// Writes the date as yyyy-mm-dd over the buffer; returns 0.
int WriteDateResult(wchar_t* buffer, const SYSTEMTIME& date);
