// Holiday rules are expanded by the host, which calls back into the plugin's own functions.
#include "holidays/evaluate.h"

#include "base/host_api.h"

static void ExpandRule(wchar_t* text) {
    ExpandVariables(text, 1);
}

int EvaluateHolidays(int year, HolidayMarks marks) {
    return EvaluateHolidaysWith(year, marks, ExpandRule);
}
