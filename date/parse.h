// Reading dates and numeric arguments from user text.
#pragma once

#include "date/systime.h"

// Date order codes (only the low 8 bits count; anything else means the locale's order).
constexpr unsigned kOrderMonthDayYear = 1;
constexpr unsigned kOrderDayMonthYear = 2;
constexpr unsigned kOrderYearMonthDay = 3;
constexpr unsigned kOrderDefault = 256;

int ParseDate(const wchar_t* text, unsigned char order, SYSTEMTIME* out);
int StartsWithNumber(const wchar_t* text);
int ParseUnsigned(const wchar_t* text);
int ParseYear(const wchar_t* text);
