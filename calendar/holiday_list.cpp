// The holiday list printed after the calendar: "  day month:  name" per holiday shown.
#include "calendar/holiday_list.h"

#include <cstdlib>
#include <cwchar>

#include "calendar/console.h"
#include "calendar/line_text.h"
#include "date/calendar_math.h"
#include "date/locale_settings.h"
#include "date/names.h"
#include "date/parse.h"
#include "holidays/list_select.h"

static void PrintHoliday(const ListedHoliday& holiday) {
    SYSTEMTIME date{};
    DayNumberToDate(holiday.date, &date);
    const unsigned day = date.wDay;
    const wchar_t* month = g_monthAbbrev[date.wMonth];
    wchar_t dayText[kNameRoom + 8];
    if (g_localeDateOrder == static_cast<int>(kOrderDayMonthYear)) {
        _snwprintf(dayText, kNameRoom + 7, L"%2u %s", day, month);
    } else {
        _snwprintf(dayText, kNameRoom + 7, L"%s %2u", month, day);
    }
    dayText[kNameRoom + 7] = L'\0';
    PutText(L"  ");
    PutText(dayText);
    PutText(L":  ");
    PutText(holiday.name);
    EndLine();
}

int ListHolidays(int first, int last, int order) {
    ListedHoliday* list = nullptr;
    const int count = SelectHolidays(first, last, order, &list);
    if (count <= 0) return count;
    // Redirected, the list reaches the host in a few pieces rather than one call per line.
    HoldLines();
    EndLine();
    for (int i = 0; i < count; ++i) PrintHoliday(list[i]);
    ReleaseLines();
    std::free(list);
    return count;
}
