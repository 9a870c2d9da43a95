// Reading dates and numeric arguments from user text.
#pragma once

#include "base/systime.h"

// Date order codes (only the low 8 bits count; anything else means the locale's order).
constexpr unsigned kOrderMonthDayYear = 1;
constexpr unsigned kOrderDayMonthYear = 2;
constexpr unsigned kOrderYearMonthDay = 3;
constexpr unsigned kOrderDefault = 256;

// A compact date yyyymmdd is a number within these bounds.
constexpr int kCompactDateMin = 16010101;
constexpr int kCompactDateMax = 99991231;

// Reads a date into *out (year, month, day and weekday). Letters match in any case.
//   T, TODAY, T+n, T-n, TODAY+n, TODAY-n   today, and n days from it
//   Dn, An, Un (n may be signed)          day numbers: D0 1980-01-01, A1 1601-01-01,
//                                         U0 1970-01-01
//   n, +n, -n                             a D day number, or a compact date yyyymmdd
//   yyyy-mm-dd                            year first, whatever the order code
//   yyyy-ddd, yyyy-Www-d                  ordinal date, ISO week date
//   a-b-c                                 in the order code: 1 month-day-year, 2 day-month-
//                                         year, 3 year-month-day, else the locale's order
//   a-b                                   month-day (day-month in order 2) of the rule year,
//                                         else of this year
// Separators are "-", "/" or "." (only "-" in ordinal and week dates). While holiday rules are
// evaluated the order is year-month-day. Two-digit years 0..79 are 2000..2079, 80..99 are
// 1980..1999. Returns 0, or -1 with out untouched and nothing printed for any other text and
// any date outside 1601-01-01 ... 9999-12-31.
int ParseDate(const wchar_t* text, unsigned char order, SYSTEMTIME* out);
int StartsWithNumber(const wchar_t* text);
int ParseUnsigned(const wchar_t* text);
int ParseYear(const wchar_t* text);
