#include "calendar/grid_model.h"

#include "date/calendar_math.h"

namespace {
constexpr int kSunday = 0;
}

int DayRole(bool highlighted, bool holiday, int weekday) {
    if (highlighted) return weekday == kSunday ? kRoleHighlightSunday : kRoleHighlight;
    if (holiday) return kRoleHoliday;
    return weekday == kSunday ? kRoleSunday : kNoRole;
}

int IsoWeekNumber(int year, int month, int day) {
    if (day < 1) day = 1;
    const int ordinal = kDaysBeforeMonth[month][IsLeapYear(year)] + day - 1;
    const int weekOneOffset = IsoWeekOneOffset(year);
    const int week = (ordinal - weekOneOffset) / 7 + 1;
    if (week > IsoWeeksInYear(year)) return 1;
    if (ordinal < weekOneOffset) return IsoWeeksInYear(year - 1);
    return week;
}

void BuildMonthGrid(int year, int month, int highlightDay, const HolidayMarks* marks,
                    int firstDayOfWeek, MonthGrid* grid) {
    grid->year = year;
    grid->month = month;
    grid->length = kMonthLength[month][IsLeapYear(year)];
    const int offset = (DateToDayNumber(year, month, 1) - firstDayOfWeek + 7) % 7;
    for (int row = 0; row < kWeekRows; ++row) {
        const int leftmost = 1 - offset + 7 * row;
        grid->weekNumber[row] = leftmost > grid->length ? 0 : IsoWeekNumber(year, month, leftmost);
        for (int column = 0; column < 7; ++column) {
            const int day = leftmost + column;
            GridCell& cell = grid->cells[row][column];
            if (day < 1 || day > grid->length) {
                cell = {0, kNoRole};
                continue;
            }
            const bool holiday = marks && (*marks)[month - 1][day - 1];
            cell = {day, DayRole(day == highlightDay, holiday, (firstDayOfWeek + column) % 7)};
        }
    }
}
