// Evaluation of the holiday table for one year. The platform side expands rule text
// through the host; the core takes the expansion as a function so it can be tested alone.
#pragma once

#include "holidays/table.h"

// Expands variables and variable functions in text (kHostBufferSize characters) in place.
using RuleExpander = void (*)(wchar_t* text);

// Copies rule into out (room characters, terminator included), writing yearText in place
// of every '*'. false, with out empty, when the result would not fit.
bool SubstituteYear(const wchar_t* rule, const wchar_t* yearText, wchar_t* out, int room);

// EvaluateHolidays with the given expansion.
int EvaluateHolidaysWith(int year, HolidayMarks marks, RuleExpander expand);
