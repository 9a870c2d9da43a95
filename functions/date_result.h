// Writing a date result into the host's argument buffer.
#pragma once

#include "base/systime.h"

// Writes the date as yyyy-mm-dd over the buffer; returns 0.
int WriteDateResult(wchar_t* buffer, const SYSTEMTIME& date);
// Writes value in width decimal digits, zeros in front, as "%0*u" does for values that fit;
// returns the position after the last digit (no terminator written).
wchar_t* WriteDigits(wchar_t* out, unsigned value, int width);
