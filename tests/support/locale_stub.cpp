// A locale the unit tests control: LoadLocaleSettings keeps the settings and name tables as
// the tests set them (English names, month-day-year and Sunday first unless changed), with
// month titles from the month names, and, like the real one, loads nothing while holiday
// rules are evaluated.
#include "date/locale_settings.h"
#include "date/names.h"
#include "date/state.h"

#include <cwchar>

int LoadLocaleSettings() {
    if (g_ruleYear != 0) return 1;
    for (int month = 1; month <= 12; ++month)
        std::wcscpy(g_monthTitleName[month - 1], g_monthName[month]);
    return 0;
}
